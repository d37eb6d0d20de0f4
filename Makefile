# Set-up and build on Debian 12: `make run` starts farbcode, `make test` runs the suite.
JOBS ?= $(shell nproc)
PACKAGES := cmake g++ make pkg-config zlib1g-dev libpng-dev libcli11-dev console-data \
            libsdl2-dev libncurses-dev ncurses-term googletest libgtest-dev libgmock-dev xvfb xauth tmux xdotool \
            nlohmann-json3-dev clang libclang-rt-14-dev
BENCH_PACKAGES := libbenchmark-dev libopencv-imgproc-dev

.PHONY: all deps build run test sanitize fuzz bench clean

all: build

deps:
	@scripts/deps.sh $(PACKAGES)

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

run: build
	./build/farbcode

# The whole suite: once in the normal build, once under the sanitizers, then each
# fuzz target for a fixed number of runs over its seed corpus.
test: build
	ctest --preset default -j $(JOBS)
	$(MAKE) --no-print-directory sanitize
	$(MAKE) --no-print-directory fuzz

sanitize: deps
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	ctest --preset fuzz -j $(JOBS)

bench: deps
	@scripts/deps.sh $(BENCH_PACKAGES)
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	scripts/run-benchmarks.sh build-bench

clean:
	rm -rf build build-sanitize build-bench build-fuzz
