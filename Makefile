# Entry points: `make run` starts the console, `make test` runs every test,
# `make fuzz` runs every fuzz target for FUZZ_TIME seconds each and
# `make fuzz-smoke` for FUZZ_SMOKE_TIME seconds each (as CI does; the smoke
# run uses a fixed random seed, so a change that passes it here passes it in
# CI too, and the long runs of `make fuzz` are where new inputs are found). All
# install the Debian packages they need first (as root, with apt-get).
# `make install` puts kelvo-view in $(DESTDIR)$(PREFIX)/bin; `make uninstall`
# takes it away again.

BUILD      ?= build
BUILD_ASAN ?= build-asan
BUILD_RELEASE ?= build-release
BUILD_FUZZ ?= build-fuzz
FUZZ_TIME ?= 180
FUZZ_SMOKE_TIME ?= 10
FUZZ_SMOKE_SEED ?= 1
FUZZ_TARGETS ?=
JOBS       ?= $(shell nproc)
PREFIX     ?= /usr/local

PACKAGES = build-essential cmake pkg-config ccache python3 libgc-dev zlib1g-dev libssl-dev \
           libcurl4-openssl-dev libffi-dev libstb-dev libgtest-dev libsdl2-dev python3-pil clang \
           libclang-rt-14-dev libgtk-3-dev fonts-dejavu-core xvfb xauth xdotool imagemagick x11-utils \
           python3-pyftpdlib python3-aiosmtpd python3-openssl openssl libedit-dev
BENCH_PACKAGES = lua5.4 tcl8.6 python3 python3-pil
CHECK_PACKAGES = clang-format python3

.PHONY: all run test test-fast test-asan bench deps bench-deps check-deps build build-asan build-fuzz \
        fuzz fuzz-smoke clean format check install uninstall build-release

all: build

deps:
	@sh tools/install-packages.sh $(PACKAGES)

bench-deps:
	@sh tools/install-packages.sh $(BENCH_PACKAGES)

check-deps:
	@sh tools/install-packages.sh $(CHECK_PACKAGES)

build:
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
	@cmake --build $(BUILD) -j $(JOBS)

build-asan:
	@cmake -S . -B $(BUILD_ASAN) -DCMAKE_BUILD_TYPE=Debug -DKELVO_SANITIZE=ON > /dev/null
	@cmake --build $(BUILD_ASAN) -j $(JOBS)

# The optimised build packagers make (-O3), which warns where -O2 does not.
build-release:
	@cmake -S . -B $(BUILD_RELEASE) -DCMAKE_BUILD_TYPE=Release > /dev/null
	@cmake --build $(BUILD_RELEASE) -j $(JOBS)

# The fuzz targets: clang with libFuzzer and the sanitizers, in its own tree.
build-fuzz:
	@CC=clang CXX=clang++ cmake -S . -B $(BUILD_FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVO_FUZZ=ON > /dev/null
	@cmake --build $(BUILD_FUZZ) -j $(JOBS)

fuzz: deps build-fuzz
	@sh tools/run-fuzz.sh $(BUILD_FUZZ) $(FUZZ_TIME) $(FUZZ_TARGETS)

fuzz-smoke: deps build-fuzz
	@FUZZ_FLAGS="-seed=$(FUZZ_SMOKE_SEED) $(FUZZ_FLAGS)" sh tools/run-fuzz.sh $(BUILD_FUZZ) $(FUZZ_SMOKE_TIME) $(FUZZ_TARGETS)

run: deps build
	@./$(BUILD)/kelvo-view

# Every test, in the normal build and again under the sanitizers.
test: deps build build-asan
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@cd $(BUILD_ASAN) && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j $(JOBS)

test-fast: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: deps build-asan
	@cd $(BUILD_ASAN) && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j $(JOBS)

# `make bench INTERLEAVED=1` runs the interpreters in turn, round after round.
bench: deps bench-deps build-release
	@python3 bench/run.py --binary $(BUILD_RELEASE)/kelvo-view $(if $(INTERLEAVED),--interleaved) $(BENCH_ARGS)

# DESTDIR is read by cmake --install from the environment.
install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

uninstall:
	rm -f "$(DESTDIR)$(PREFIX)/bin/kelvo-view"

format:
	@clang-format -i $$(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h')

# Source checks: includes point down the layers only, the C++ files are
# formatted with the committed .clang-format, and the generated core boot
# module matches what the generator makes of the tables and the error
# catalogue.
check: check-deps
	@python3 tools/check-includes.py
	@clang-format --dry-run -Werror $$(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h')
	@tmp=$$(mktemp) && python3 tools/gen-core-specs.py --output $$tmp && \
	  if ! diff -u src/boot/modules/core.k $$tmp; then \
	    echo "src/boot/modules/core.k is out of date: run python3 tools/gen-core-specs.py" >&2; \
	    rm -f $$tmp; exit 1; fi; rm -f $$tmp

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_RELEASE) $(BUILD_FUZZ)
