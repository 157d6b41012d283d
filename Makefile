# Set-up, build, run and test in one place; every target installs missing packages first.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test bench package clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@test -f $(BUILD)/build.ninja || cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

# The programs and their data only; test and bench add what they run.
build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# A normal quit ends the program with 0; any other status, a crash included, is a failure.
run: build
	@$(BUILD)/velmora || { status=$$?; echo "velmora ended with status $$status" >&2; exit $$status; }

test: configure
	@cmake --build $(BUILD) -j $(JOBS) --target all velmora_tests
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Only the benchmark programs: the folder also holds CMake's own subfolders.
bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target all velmora_benchmarks
	@for b in $(BUILD)/bench/bench_*; do \
	  if [ -f "$$b" ] && [ -x "$$b" ]; then "$$b" || exit $$?; fi; \
	done

# The Debian package velmora_VERSION_ARCH.deb in $(BUILD)/.
package: build
	@cmake --build $(BUILD) --target package

# make fuzz [FUZZ_SECONDS=60]: every fuzz target at once, that long each.
.PHONY: fuzz
fuzz: configure
	@BUILD=$(BUILD) scripts/fuzz.sh $(or $(FUZZ_SECONDS),60)

clean:
	@rm -rf $(BUILD)
