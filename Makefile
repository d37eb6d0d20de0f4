# Set-up and build on Debian 12: `make run` starts farbcode, `make test` runs the suite.
JOBS ?= $(shell nproc)
PACKAGES := cmake g++ make pkg-config zlib1g-dev libpng-dev libcli11-dev console-data \
            libsdl2-dev libncurses-dev ncurses-term googletest libgtest-dev libgmock-dev xvfb xauth tmux xdotool \
            libchafa-dev libsixel-bin
BENCH_PACKAGES := libbenchmark-dev libopencv-imgproc-dev

.PHONY: all deps build run test sanitize bench clean

all: build

deps:
	@scripts/deps.sh $(PACKAGES)

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

run: build
	./build/farbcode

# The whole suite: once in the normal build, once under the sanitizers.
test: build
	ctest --preset default -j $(JOBS)
	$(MAKE) --no-print-directory sanitize

sanitize: deps
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

bench: deps
	@scripts/deps.sh $(BENCH_PACKAGES)
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	scripts/run-benchmarks.sh build-bench

clean:
	rm -rf build build-sanitize build-bench
