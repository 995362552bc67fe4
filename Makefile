# Thin wrapper over the CMake presets; every target installs what it needs first.
JOBS ?= $(shell nproc)
# Fuzzing: FUZZ_SECONDS per target, FUZZ_JOBS targets at a time. Soak: SOAK_MATCHES per mode.
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 4
SOAK_MATCHES ?= 1000
.PHONY: deps build run test test-asan bench clean fuzz fuzz-run soak package

deps:
	@tools/deps.sh

build: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

run: build
	./build/release/scrapfur $(ARGS)

test: deps
	cmake --preset debug >/dev/null
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)

test-asan: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# The fuzz targets (clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer):
# build/fuzz/fuzz_<name>, one per reader in tests/fuzz/.
fuzz: deps
	@tools/deps.sh fuzz
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)

fuzz-run: fuzz
	FUZZ_JOBS=$(FUZZ_JOBS) tools/fuzz.sh $(FUZZ_SECONDS)

# SOAK_MATCHES matches of every mode in the sanitizer build, spread over the cores.
soak: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS) --target scrapfur
	SOAK_JOBS=$(JOBS) tools/soak.sh $(SOAK_MATCHES)

# The Debian package of the game: build/release/scrapfur_<version>_<arch>.deb (see the README).
package: deps
	@tools/deps.sh package
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target scrapfur
	cd build/release && cpack -G DEB

bench: build
	@tools/bench.sh

clean:
	rm -rf build
