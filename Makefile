# The two commands that do everything on a fresh Debian 12 machine: `make play` and `make test`.
BUILD   ?= build
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: play test build deps configure bench sanitize package clean soak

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

# The save loader under libFuzzer (not part of `make test`): a bounded number of runs from the
# corpus of real and damaged save files in fuzz/corpus/save; new finds go to build-fuzz/corpus-save.
FUZZ_RUNS ?= 1000000
fuzz: deps
	@cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
	  -DCMAKE_CXX_COMPILER=clang++ -DZIBB_FUZZ=ON > /dev/null
	@cmake --build build-fuzz -j $(JOBS) --target SaveLoaderFuzz
	@mkdir -p build-fuzz/corpus-save
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ./build-fuzz/SaveLoaderFuzz -runs=$(FUZZ_RUNS) \
	  -max_len=4096 build-fuzz/corpus-save fuzz/corpus/save

clean:
	rm -rf $(BUILD) build-sanitize build-fuzz
