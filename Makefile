# Set-up and build on Debian 12: `make run` starts farbcode, `make test` runs the suite,
# `make install` installs it (PREFIX, DESTDIR), `make deb` builds its Debian package,
# `make web` the web page (build-web/), `make serve-web` serves it on 127.0.0.1:$(PORT).
# Each command installs the Debian packages it needs and no others (scripts/deps.sh).
# Then it runs the CMake workflow presets (CMakePresets.json), one per build tree.
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
DESTDIR ?=
FUZZ_SECONDS ?= 30

# Building and running farbcode; dpkg-dev gives Debian's build flags (and packages it),
# gettext compiles the message catalogues (po/).
RUN_PACKAGES := cmake g++ make pkg-config zlib1g-dev libpng-dev libcli11-dev nlohmann-json3-dev \
                console-data \
                libsdl2-dev libx11-dev libncurses-dev ncurses-term libchafa-dev dpkg-dev gettext
# clang and its sanitizer runtime: the sanitizer build and the fuzz targets.
CLANG_PACKAGES := clang libclang-rt-14-dev
# The test suite, besides: googletest, the window and terminal runs, the checks of the
# install and the package, fish for its completion, and clang for the sanitizer build;
# the picture terminals the program is tested in (kitty on Mesa's software GL, foot in
# weston) and the font they show it in.
TEST_PACKAGES := googletest libgtest-dev libgmock-dev xvfb xauth tmux xdotool \
                 libsixel-bin xterm mlterm kitty foot weston libgl1-mesa-dri fonts-dejavu-core \
                 lintian desktop-file-utils appstream man-db fish $(CLANG_PACKAGES)
BENCH_PACKAGES := libbenchmark-dev libopencv-imgproc-dev libgtest-dev
FUZZ_PACKAGES := $(CLANG_PACKAGES)
STRESS_PACKAGES := stress-ng util-linux
# The web page: Debian's emscripten (its clang, lld and binaryen), node-acorn for its
# optimizer, python3 to serve the page; cmake, the console font and the JSON header as
# for the program.
WEB_PACKAGES := emscripten node-acorn python3 cmake make console-data nlohmann-json3-dev
PORT ?= 8000
# The page's tests, besides: headless Chromium driven from Python, pictures compared;
# npm for the audits (Lighthouse, axe-core) that tests/browser/package-lock.json pins,
# Debian's unless a node.js that brings its own (and conflicts with Debian's) is there.
WEB_TEST_PACKAGES := chromium chromium-driver python3-selenium python3-pil \
                     $(if $(shell command -v npm),,npm)

.PHONY: all deps test-deps release run install deb build test real-terminal-test sanitize stress-test bench fuzz fuzz-explore web serve-web web-test update-po clean

# Every build and test run, the workflow presets' too, runs JOBS at a time.
export CMAKE_BUILD_PARALLEL_LEVEL := $(JOBS)
export CTEST_PARALLEL_LEVEL := $(JOBS)

# The page built and installed into build-web/, which then holds only what a static
# server serves: the page, its script and stylesheet, the module.
define build_web
cmake --workflow --preset web
rm -rf build-web
cmake --install build-emscripten
endef

all: build

deps:
	@scripts/deps.sh $(RUN_PACKAGES)

test-deps:
	@scripts/deps.sh $(RUN_PACKAGES) $(TEST_PACKAGES)

# The program without the test suite: what running, installing and packaging need.
release: deps
	cmake --workflow --preset release

# Only the program, not its man page and icons.
run: deps
	cmake --preset release
	cmake --build --preset release --target farbcode
	./build-release/farbcode

install: release
	DESTDIR="$(DESTDIR)" cmake --install build-release --prefix "$(PREFIX)"

deb: release
	cpack --preset deb

# The build with the test suite.
build: test-deps
	cmake --preset default
	cmake --build --preset default

# The messages of src/ extracted into po/farbcode.pot and merged into po/de.po (new ones
# there wait for their German) and po/en.po.
update-po: deps
	cmake --preset default
	cmake --build --preset default --target farbcode_update_po

# The whole suite: once in the normal build (GCC), once under the sanitizers (clang),
# then each fuzz target for a fixed number of runs over its seed corpus, then the web
# page in a browser.
test: test-deps
	@scripts/deps.sh $(WEB_PACKAGES) $(WEB_TEST_PACKAGES)
	cmake --workflow --preset test-normal
	cmake --workflow --preset test-sanitize
	cmake --workflow --preset test-fuzz
	$(build_web)
	cmake --workflow --preset test-web

# farbcode in xterm, mlterm, kitty and foot under Xvfb, compared with its headless
# screenshots, one terminal at a time (part of `make test` as well).
real-terminal-test: test-deps
	cmake --preset default
	cmake --build build
	ctest --test-dir build -L real_terminal --output-on-failure

sanitize: test-deps
	cmake --workflow --preset test-sanitize

# `make test` RUNS times (default 5) with every core and the disk busy; CORES=2 pins it
# to two cores.
stress-test: test-deps
	@scripts/deps.sh $(STRESS_PACKAGES)
	scripts/stress-test.sh

# Each fuzz target for a fixed number of runs over its seed corpus (part of the suite).
fuzz: deps
	@scripts/deps.sh $(FUZZ_PACKAGES)
	cmake --workflow --preset test-fuzz

bench: deps
	@scripts/deps.sh $(BENCH_PACKAGES)
	cmake --workflow --preset bench
	scripts/run-benchmarks.sh build-bench

# Each libFuzzer target explores for FUZZ_SECONDS.
fuzz-explore: deps
	@scripts/deps.sh $(FUZZ_PACKAGES)
	cmake --preset fuzz
	cmake --build --preset fuzz
	for fuzzer in build-fuzz/fuzz/*_fuzz; do "$$fuzzer" -max_total_time=$(FUZZ_SECONDS) || exit 1; done

web:
	@scripts/deps.sh $(WEB_PACKAGES)
	$(build_web)

serve-web: web
	python3 -m http.server $(PORT) --bind 127.0.0.1 --directory build-web

# The page in headless Chromium, against the native program's screenshots and output.
web-test: build web
	@scripts/deps.sh $(WEB_TEST_PACKAGES)
	cmake --workflow --preset test-web

clean:
	rm -rf build build-release build-sanitize build-bench build-fuzz build-stress \
	       build-emscripten build-web
	rm -rf build-browser
