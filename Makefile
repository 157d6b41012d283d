# Set-up, build, run and test in one place; every target installs missing packages first.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test bench clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@test -f $(BUILD)/build.ninja || cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/velmora

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Only the benchmark programs: the folder also holds CMake's own subfolders.
bench: build
	@for b in $(BUILD)/bench/bench_*; do \
	  if [ -f "$$b" ] && [ -x "$$b" ]; then "$$b" || exit $$?; fi; \
	done

# make fuzz [FUZZ_SECONDS=60]: every fuzz target at once, that long each.
.PHONY: fuzz
fuzz: build
	@BUILD=$(BUILD) scripts/fuzz.sh $(or $(FUZZ_SECONDS),60)

clean:
	@rm -rf $(BUILD)
