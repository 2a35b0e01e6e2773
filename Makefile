# The two commands that do everything on a fresh Debian 12 machine: `make play` and `make test`.
BUILD   ?= build
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: play test build deps configure bench sanitize fuzz package clean soak returns web web-deps web-serve web-test web-bench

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

# The table of what a round returns, set by set and area by area, measured by playing rounds
# headless over several seeds; the program's own player buys by it (main/ReturnRows.cpp).
returns: build
	@cmake --build $(BUILD) -j $(JOBS) --target zibb_returns
	./$(BUILD)/zibb_returns --jobs $(JOBS) --out main/ReturnRows.cpp $(ARGS)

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

# The browser build: the game compiled with Emscripten into build-web/ (index.html, zibb.js,
# zibb.wasm, data/ packed by resolution). The libraries are built once from Debian's sources into
# build-web/deps (a few minutes); later runs rebuild only the game. The data come from the
# desktop build's asset build.
WEB      ?= build-web
WEB_PORT ?= 8022
# Emscripten's optimizer runs under node, which must find Debian's copies of its modules.
WEB_ENV  = NODE_PATH=/usr/share/nodejs

web-deps: deps
	@bash scripts/install-web-deps.sh

web: web-deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) > /dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target assets
	@$(WEB_ENV) bash scripts/web-libs.sh $(WEB)/deps $(JOBS)
	@$(WEB_ENV) emcmake cmake -S . -B $(WEB) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DZIBB_WEB_LIBS=$(CURDIR)/$(WEB)/deps/prefix -DZIBB_NATIVE_DATA=$(CURDIR)/$(BUILD)/data > /dev/null
	@$(WEB_ENV) cmake --build $(WEB) -j $(JOBS)

# Serves the browser build on this machine only, as a static host should: compressed copies with
# their Content-Encoding, no-cache for the page, the manifest and the service worker, immutable
# for the files with a hash in their names (scripts/serve.js).
web-serve: web
	@node scripts/serve.js $(WEB) $(WEB_PORT)

# The page in Debian's chromium, headless, driven by puppeteer-core (tests/web); compares its
# state dumps with the desktop build's.
web-test: build web
	@cd tests/web && npm ci --no-audit --no-fund --loglevel=error
	cd tests/web && node run.js --web ../../$(WEB) --native ../../$(BUILD)/zibb

# Frames per second at a phone and a tablet profile; on an emulated 4G phone and tablet the time
# to the first picture and to the splash and the bytes sent before it and in all, for a first
# visit, a repeat visit and an offline start.
web-bench: web
	@cd tests/web && npm ci --no-audit --no-fund --loglevel=error
	cd tests/web && node bench.js --web ../../$(WEB)

clean:
	rm -rf $(BUILD) build-sanitize build-fuzz $(WEB)
