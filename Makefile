# Set-up and everyday commands; CMake does the building.
#   make run    configure, build and start the program
#   make test   install what the build needs, build, run the whole suite
BUILD     ?= build
JOBS      ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_OPTS ?=

# Debian packages the build, the tests and the benchmarks need.
DEB_PACKAGES := cmake g++ make libgtest-dev libbenchmark-dev liberfa-dev libnova-dev \
                clang libclang-rt-14-dev strace time

.PHONY: all run test deps configure build clean

all: build

deps:
	@missing=""; for p in $(DEB_PACKAGES); do \
	  dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  if [ "$$(id -u)" -ne 0 ]; then echo "run as root, or install:$$missing" >&2; exit 1; fi; \
	  export DEBIAN_FRONTEND=noninteractive; \
	  apt-get install -y --no-install-recommends $$missing >/dev/null 2>&1 || \
	    { apt-get update >/dev/null && apt-get install -y --no-install-recommends $$missing; }; \
	fi

configure:
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DVELMORAND_TESTS=ON $(CMAKE_OPTS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run:
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DVELMORAND_TESTS=OFF $(CMAKE_OPTS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target velmorand >/dev/null
	@./$(BUILD)/velmorand

test: deps build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) build-*
