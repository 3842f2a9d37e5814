# Entry points: `make run` starts the console, `make test` runs every test.
# Both install the Debian packages they need first (as root, with apt-get).
# `make install` puts kelvo-view in $(DESTDIR)$(PREFIX)/bin; `make uninstall`
# takes it away again.

BUILD      ?= build
BUILD_ASAN ?= build-asan
BUILD_RELEASE ?= build-release
JOBS       ?= $(shell nproc)
PREFIX     ?= /usr/local

PACKAGES = build-essential cmake pkg-config ccache python3 libgc-dev zlib1g-dev libssl-dev \
           libcurl4-openssl-dev libffi-dev libstb-dev libgtest-dev
BENCH_PACKAGES = lua5.4 tcl8.6 python3

.PHONY: all run test test-fast test-asan bench deps bench-deps build build-asan clean format \
        install uninstall build-release

all: build

deps:
	@sh tools/install-packages.sh $(PACKAGES)

bench-deps:
	@sh tools/install-packages.sh $(BENCH_PACKAGES)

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

bench: deps bench-deps build
	@python3 bench/run.py --binary $(BUILD)/kelvo-view

# DESTDIR is read by cmake --install from the environment.
install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

uninstall:
	rm -f "$(DESTDIR)$(PREFIX)/bin/kelvo-view"

format:
	@clang-format -i $$(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp')

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_RELEASE)
