# The project's front door. `make play` plays the demo chapter; `make test` runs every test.
# Each target installs what is missing, configures and builds on its own.

BUILD     ?= build/release
ASAN      ?= build/asan
JOBS      ?= $(shell nproc)
DATA      ?= data/demo
ARGS      ?=

FUZZ         ?= build/fuzz
FUZZ_SECONDS ?= 60
FUZZ_TOTAL_SECONDS ?=

.PHONY: all setup configure build play test asan bench check format clean fuzz headless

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

# The libFuzzer harnesses (clang-14, their own tree): FUZZ_SECONDS each, or FUZZ_TOTAL_SECONDS shared.
fuzz: setup
	cmake -S . -B $(FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang-14 \
	  -DCMAKE_CXX_COMPILER=clang++-14 -DPX_FUZZ=ON -DPX_TESTS=OFF -DPX_BENCHMARKS=OFF
	cmake --build $(FUZZ) -j $(JOBS)
	FUZZ_TREE=$(FUZZ) FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_TOTAL_SECONDS=$(FUZZ_TOTAL_SECONDS) bash scripts/fuzz.sh

# The player itself, headless on the demo: fails on a crash or an error or warning in its log.
headless: build
	bash scripts/play_headless.sh $(BUILD)/pennatrix $(DATA)

format:
	clang-format -i $$(git ls-files '*.h' '*.cpp')

clean:
	rm -rf build
