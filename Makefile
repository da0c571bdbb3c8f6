# The two commands of the README are `make run` and `make test`.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo

WINDOWS_BUILD_DIR ?= build-windows

.PHONY: all setup configure build run test clean windows-check

all: build

setup:
	./scripts/setup

configure: setup
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	cmake --build $(BUILD_DIR)

run: build
	./scripts/run $(BUILD_DIR)

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j2

# The Debian package, $(BUILD_DIR)/wegbild_<version>_<arch>.deb (CPack).
.PHONY: package
package: build
	cmake --build $(BUILD_DIR) --target package

# Cross-compiles the core for Windows and runs its tests under wine (scripts/windows-check).
windows-check:
	./scripts/windows-check $(WINDOWS_BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR)
