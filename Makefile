# Set-up and everyday commands; CMake does the building.
#   make run        configure, build and start the program
#   make test       install what the build needs, build, run the whole suite
#   make bench      the benchmarks against peer libraries and the arithmetic floor
#   make install    install the program and its manual page under PREFIX
#   make uninstall  remove what make install put there
#   make package    a Debian package of the program
BUILD      ?= build
PREFIX     ?= /usr/local
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_OPTS ?=

# Debian packages the build, the tests and the benchmarks need.
DEB_PACKAGES := cmake g++ make libgtest-dev libbenchmark-dev liberfa-dev libnova-dev \
                clang libclang-rt-14-dev strace time mandoc dpkg-dev

.PHONY: all run test deps configure build bench install uninstall package clean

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
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DVELMORAND_TESTS=ON \
	  -DCMAKE_INSTALL_PREFIX=$(PREFIX) $(CMAKE_OPTS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run:
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DVELMORAND_TESTS=OFF $(CMAKE_OPTS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target velmorand >/dev/null
	@./$(BUILD)/velmorand

test: deps build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@if [ -x tools/sanitize-test.sh ]; then tools/sanitize-test.sh; fi
	@if [ -x tools/fuzz-run.sh ]; then tools/fuzz-run.sh 60; fi

bench: deps
	@bench/run.sh

install: configure
	@cmake --build $(BUILD) -j $(JOBS) --target velmorand
	cmake --install $(BUILD) --prefix $(PREFIX)

uninstall:
	@if [ -f $(BUILD)/install_manifest.txt ]; then \
	  xargs -d '\n' rm -f < $(BUILD)/install_manifest.txt; rm -f $(BUILD)/install_manifest.txt; \
	else echo "nothing installed from $(BUILD)"; fi

package: deps build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) build-*
