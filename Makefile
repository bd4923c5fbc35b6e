# The two commands of the README: `make run` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: setup configure build run test asan bench clean

setup:
	scripts/setup

configure: setup
	cmake --preset default

build: configure
	cmake --build --preset default -j $(JOBS)

run: build
	build/app/pelmo-launcher

test: build
	ctest --preset default -j $(JOBS)

asan: setup
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: build
	bench/run

clean:
	rm -rf build build-asan
