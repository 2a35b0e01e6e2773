# The two commands that do everything on a fresh Debian 12 machine: `make play` and `make test`.
BUILD   ?= build
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: play test build deps configure bench sanitize fuzz package clean soak

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/zibb $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD)/zibb_bench $(ARGS)

# A thousand rounds of the program's own player, headless: bounded actors, display objects, bodies
# and channels after every reset, flat memory, no console line but the game's own.
soak: build
	@cmake --build $(BUILD) -j $(JOBS) --target zibb_soak
	./$(BUILD)/zibb_soak $(ARGS)

# The Debian package build/zibb_<version>_<arch>.deb (CPack), installable with `apt-get install ./build/zibb_*.deb`.
package: build
	@cmake --build $(BUILD) --target package

sanitize: deps
	@cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZIBB_SANITIZE=ON > /dev/null
	@cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# libFuzzer over every file the game reads from outside (not part of `make test`): each target in
# fuzz/ runs FUZZ_RUNS runs from its corpus; FUZZ_TARGETS picks some of them.
FUZZ_RUNS ?= 1000000
FUZZ_TARGETS ?=
FUZZ_FLAGS = -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer

fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIBB_FUZZ=ON \
	  "-DCMAKE_C_FLAGS=$(FUZZ_FLAGS)" "-DCMAKE_CXX_FLAGS=$(FUZZ_FLAGS)" > /dev/null
	@cmake --build build-fuzz -j $(JOBS) --target zibb_fuzz
	@FUZZ_RUNS=$(FUZZ_RUNS) bash fuzz/run.sh build-fuzz $(FUZZ_TARGETS)

clean:
	rm -rf $(BUILD) build-sanitize build-fuzz
