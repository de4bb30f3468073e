# Set-up and everyday commands; CMake does the building.
#   make run        install what the program's build needs, build it and start it
#   make test       install what the build and the suite need, build, run the whole suite
#   make bench      the benchmarks against peer libraries and the arithmetic floor
#   make install    install the program and its manual page under PREFIX
#   make uninstall  remove what make install put there
#   make package    a Debian package of the program
# BUILD (the build folder, relative or absolute), PREFIX, JOBS and CMAKE_OPTS
# may be set on the command line.
BUILD      ?= build
PREFIX     ?= /usr/local
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_OPTS ?=

# Debian packages. The program's own build: a C++20 compiler, CMake, make,
# libedit (line editing at a terminal), rapidjson-dev (the JSON writer,
# header-only), libinih-dev (the configuration file's reader, found by
# pkg-config) and libcsv-dev (the reader of --fix's log of sights); and what
# it reads at run time, tzdata (the named time zones of --zone=local).
PROGRAM_PACKAGES := cmake g++ make pkg-config libedit-dev rapidjson-dev libinih-dev libcsv-dev tzdata
# The Debian package's run-time dependencies are found by dpkg-shlibdeps.
PACKAGE_PACKAGES := dpkg-dev
# The suite and the benchmarks: GoogleTest, Google Benchmark, the two reference
# libraries, clang and its sanitizer and fuzzer run-time, strace and time for
# the whole-process figures, mandoc for the manual page's lint, libxml2 (found
# by pkg-config) to parse the chart in the suite, tzdata for the named time
# zones of the --zone=local test.
TEST_PACKAGES    := libgtest-dev libbenchmark-dev liberfa-dev libnova-dev \
                    clang libclang-rt-dev strace time mandoc libxml2-dev pkg-config tzdata

# Configure without the tests: what the program, its installation and its
# package need.
CONFIGURE_PROGRAM = cmake -S . -B "$(BUILD)" -DCMAKE_BUILD_TYPE=Release -DVELMORAND_TESTS=OFF \
                    -DCMAKE_INSTALL_PREFIX="$(PREFIX)" $(CMAKE_OPTS) >/dev/null

# Installs those of the Debian packages $(1) that are not installed (needs root).
define install_missing
	@missing=""; for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'ok installed' || \
	    missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  if [ "$$(id -u)" -ne 0 ]; then echo "run as root, or install:$$missing" >&2; exit 1; fi; \
	  export DEBIAN_FRONTEND=noninteractive; \
	  apt-get install -y --no-install-recommends $$missing >/dev/null 2>&1 || \
	    { apt-get update >/dev/null && apt-get install -y --no-install-recommends $$missing; }; \
	fi
endef

.PHONY: all run test deps program-deps configure build bench install uninstall package clean

all: build

# What the program's own build needs.
program-deps:
	$(call install_missing,$(PROGRAM_PACKAGES))

# Everything: the program, the suite, the benchmarks and the package.
deps:
	$(call install_missing,$(PROGRAM_PACKAGES) $(TEST_PACKAGES) $(PACKAGE_PACKAGES))

# The suite's build needs the test packages: they are installed first, also
# under make -j.
configure: deps
	@cmake -S . -B "$(BUILD)" -DCMAKE_BUILD_TYPE=Release -DVELMORAND_TESTS=ON \
	  -DCMAKE_INSTALL_PREFIX="$(PREFIX)" $(CMAKE_OPTS) >/dev/null

build: configure
	@cmake --build "$(BUILD)" -j $(JOBS)

run: program-deps
	@$(CONFIGURE_PROGRAM)
	@cmake --build "$(BUILD)" -j $(JOBS) --target velmorand >/dev/null
	@"$(abspath $(BUILD))/velmorand"

test: build
	cd "$(BUILD)" && ctest --output-on-failure -j $(JOBS)
	@if [ -x tools/sanitize-test.sh ]; then tools/sanitize-test.sh; fi
	@if [ -x tools/fuzz-run.sh ]; then tools/fuzz-run.sh 60; fi

bench: deps
	@bench/run.sh

install: program-deps
	@$(CONFIGURE_PROGRAM)
	@cmake --build "$(BUILD)" -j $(JOBS) --target velmorand
	cmake --install "$(BUILD)" --prefix "$(PREFIX)"

uninstall:
	@if [ -f "$(BUILD)/install_manifest.txt" ]; then \
	  xargs -d '\n' rm -f < "$(BUILD)/install_manifest.txt"; rm -f "$(BUILD)/install_manifest.txt"; \
	else echo "nothing installed from $(BUILD)"; fi

package: program-deps
	$(call install_missing,$(PACKAGE_PACKAGES))
	@$(CONFIGURE_PROGRAM)
	@cmake --build "$(BUILD)" -j $(JOBS)
	cd "$(BUILD)" && cpack -G DEB

clean:
	rm -rf "$(BUILD)" build-*
