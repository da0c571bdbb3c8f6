# The two commands of the README are `make run` and `make test`.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
# Where `cmake --install` and the Debian packages put Wegbild, and so where the programs say
# their files are; given on every configure, so that a build folder made before keeps to it.
PREFIX ?= /usr
SANITIZE_DIR ?= build-asan
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60

WINDOWS_BUILD_DIR ?= build-windows

.PHONY: all setup configure build run test test-sanitized fuzz clean windows-check bench \
        bench-windows

all: build

setup:
	./scripts/setup

configure: setup
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DCMAKE_INSTALL_PREFIX=$(PREFIX)

build: configure
	cmake --build $(BUILD_DIR)

run: build
	./scripts/run $(BUILD_DIR)

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j2
	./scripts/test-sanitized $(SANITIZE_DIR)

# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitized: setup
	./scripts/test-sanitized $(SANITIZE_DIR)

# Every libFuzzer target of fuzz/ for FUZZ_SECONDS seconds each (clang).
fuzz: setup
	./scripts/fuzz $(FUZZ_SECONDS) $(FUZZ_DIR)

# The Debian packages, $(BUILD_DIR)/wegbild_<version>-<revision>_<arch>.deb and
# $(BUILD_DIR)/wegbild-calc_<version>-<revision>_<arch>.deb (CPack).
.PHONY: package
package: build
	cmake --build $(BUILD_DIR) --target package

# Cross-compiles the core for Windows and runs its tests under wine (scripts/windows-check).
windows-check:
	./scripts/windows-check $(WINDOWS_BUILD_DIR)

# Benchmarks, in Release and their own folder; they print figures and never fail.
BENCH_DIR ?= build-bench
bench: setup
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DWEGBILD_BUILD_BENCH=ON \
	      -DWEGBILD_BUILD_TESTS=OFF
	cmake --build $(BENCH_DIR)
	./scripts/bench $(BENCH_DIR)

# The keystroke under wine against its Win32 floor (scripts/bench-windows); a few minutes.
bench-windows:
	./scripts/bench-windows

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)
