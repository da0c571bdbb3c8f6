# The two commands of the README are `make run` and `make test`.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo

.PHONY: all setup configure build run test clean bench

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

# Benchmarks, in Release and their own folder; they print figures and never fail.
BENCH_DIR ?= build-bench
bench: setup
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DWEGBILD_BUILD_BENCH=ON \
	      -DWEGBILD_BUILD_TESTS=OFF
	cmake --build $(BENCH_DIR)
	./scripts/bench $(BENCH_DIR)

clean:
	rm -rf $(BUILD_DIR)
