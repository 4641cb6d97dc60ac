# Set-up, build, run and test on a Debian machine. `make run` and `make test` install what is
# missing first, so each works on a fresh machine.
BUILD ?= build
# The benchmarks measure an optimised build of their own (Release), beside the everyday build.
BENCH_BUILD ?= build-bench
EDITION ?= tesmar
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

PACKAGES := cmake ninja-build ccache g++ lld pkg-config \
  qt6-base-dev libsqlite3-dev qt6-charts-dev qt6-translations-l10n libgl-dev \
  libcurl4-openssl-dev libjpeg62-turbo-dev pxlib-dev \
  libgtest-dev libgmock-dev libbenchmark-dev \
  xvfb xauth python3 python3-pyftpdlib python3-openssl python3-aiosmtpd tidy \
  fonts-liberation fonts-dejavu-core

.PHONY: setup configure build run run-dorvalen test test-sanitizers bench screenshots fuzz clean

setup:
	@missing=$$(for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja

configure: setup $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/$(EDITION)

run-dorvalen:
	$(MAKE) run EDITION=dorvalen

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The benchmarks and the pictures of the dialogs are not part of the default build (nor of `make test`).
bench: setup
	[ -f $(BENCH_BUILD)/build.ninja ] || cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target tm_bench
	$(BENCH_BUILD)/bin/tm_bench

screenshots: configure
	cmake --build $(BUILD) -j $(JOBS) --target screenshots

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, in a build of its own (build-asan): a
# memory fault, a leak or an undefined behaviour ends the process that meets it, so its test fails (the tools that
# run during the build are instrumented as well). Leaks of the system's libraries the program cannot free are
# named in tools/sanitizers/lsan.supp. Not part of `make test`.
ASAN_BUILD ?= build-asan
SANITIZER_OPTIONS := ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tools/sanitizers/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
test-sanitizers: setup
	[ -f $(ASAN_BUILD)/build.ninja ] || cmake -S . -B $(ASAN_BUILD) -G Ninja -DTM_SANITIZERS=ON
	$(SANITIZER_OPTIONS) cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen $(SANITIZER_OPTIONS) ctest --output-on-failure -j $(JOBS)

# The fuzz targets of the exchange readers and imports (fuzz/): the whole source built by clang with libFuzzer
# and the sanitizers, in a build of their own; run one with
# build-fuzz/bin/fuzz_<name> /tmp/korpus fuzz/corpus/<name> -max_total_time=300.
FUZZ_BUILD ?= build-fuzz
fuzz: setup
	[ -f $(FUZZ_BUILD)/build.ninja ] || CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DTM_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target tm_fuzz

clean:
	rm -rf $(BUILD) $(BENCH_BUILD) $(FUZZ_BUILD) $(ASAN_BUILD)
