# Thin wrapper over the CMake presets; every target installs what it needs first.
JOBS ?= $(shell nproc)
.PHONY: deps build run test test-asan bench clean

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

bench: build
	@tools/bench.sh

clean:
	rm -rf build
