# The project's front door. `make play` plays the demo chapter; `make test` runs every test.
# Each target installs what is missing, configures and builds on its own.

BUILD     ?= build/release
ASAN      ?= build/asan
JOBS      ?= $(shell nproc)
DATA      ?= data/demo
ARGS      ?=

.PHONY: all setup configure build play test asan bench check format clean

all: build

setup:
	@bash scripts/setup.sh

$(BUILD)/build.ninja: | setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: setup $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

play: configure
	cmake --build $(BUILD) -j $(JOBS) --target pennatrix
	$(BUILD)/pennatrix --data $(DATA) $(ARGS)

test: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --timeout 300

asan: setup
	cmake -S . -B $(ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPX_SANITIZE=ON -DPX_BENCHMARKS=OFF
	cmake --build $(ASAN) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN) -j $(JOBS) --output-on-failure --timeout 600

bench: build
	@for b in $(BUILD)/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2 || exit 1; done

check: configure
	cmake --build $(BUILD) -j $(JOBS) --target pxtool
	$(BUILD)/pxtool check $(DATA)

format:
	clang-format -i $$(git ls-files '*.h' '*.cpp')

clean:
	rm -rf build
