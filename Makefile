# The two commands of the README: `make run` and `make test`.
JOBS ?= $(shell nproc)
# Most tests wait on the real clock (a window's animations, a fake server's
# pauses) for far longer than they compute: up to four more than the cores
# keep them busy (twice as many on a machine of two).
TEST_JOBS ?= $(shell n=$(JOBS); echo $$(( n + (n < 4 ? n : 4) )))
# Seconds each fuzz target runs under `make fuzz`.
FUZZ_SECONDS ?= 60

.PHONY: setup configure build run test asan bench fuzz fuzz-build fuzz-targets files-alone lupdate check-translations clean

setup:
	scripts/setup

configure: setup
	cmake --preset default

build: configure
	cmake --build --preset default -j $(JOBS)

run: build
	build/app/pelmo-launcher

# The fuzz targets build while the tests run, at the idle priority: the tests
# keep the cores they use (about three quarters of two), and the build takes
# what they leave; then, still idle, each library and program file that
# compiles in a batch compiles alone (files-alone). After the tests, every fuzz
# target replays its committed corpus and fuzzes for a few seconds
# (fuzz/CMakeLists.txt); then the translation catalogues are checked.
IDLE ?= chrt --idle 0
test: build
	@setsid $(IDLE) $(MAKE) --no-print-directory fuzz-targets files-alone >build/fuzz-build.log 2>&1 & fuzz=$$!; \
	ctest --preset default -j $(TEST_JOBS) || { kill -- -$$fuzz 2>/dev/null; exit 1; }; \
	echo "Waiting for the fuzz build and the files alone (build/fuzz-build.log)"; \
	wait $$fuzz || { cat build/fuzz-build.log; exit 1; }; tail -n 1 build/fuzz-build.log
	ctest --preset fuzz
	$(MAKE) check-translations

fuzz-build: setup fuzz-targets

fuzz-targets:
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

# Each library and program file of a batch compiles alone, syntax only, as
# -DPELMO_UNITY_LIBRARIES=OFF builds it (scripts/batches; the compiler cache
# keeps the files that did not change).
files-alone:
	scripts/batches alone build -j $(JOBS)

fuzz: fuzz-build
	fuzz/run --build build-fuzz --seconds $(FUZZ_SECONDS)

asan: setup
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: build
	bench/run

# Refreshes ui-markup/translations/*.ts from the sources' translatable texts.
lupdate: configure
	cmake --build --preset default --target update_translations

# Checks the catalogues against the code, the quoted translations and the
# fixed texts, and the markup for shown texts that bypass the catalogue.
check-translations:
	scripts/check-ui-texts
	scripts/check-translations

clean:
	rm -rf build build-asan build-fuzz
