# Two entry points for a fresh Debian machine:
#   make run   builds and starts HueHarvester
#   make test  builds and runs every test
# Both install the Debian packages they need when any is missing.
#   make install  builds, then installs into PREFIX (default ~/.local;
#                 PREFIX=/usr/local for the whole machine, as root)
# For checks on any input (clang):
#   make sanitize  runs the unit and widget tests under ASan and UBSan
#   make fuzz      runs every fuzz target for FUZZ_SECONDS (default 30) each

PRESET ?= dev
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 30
PREFIX ?= $(HOME)/.local

.PHONY: run test install build configure deps clean sanitize fuzz

run: build
	$(BUILD_DIR)/src/app/hueharvester

test: build
	ctest --preset $(PRESET) $(CTEST_ARGS)

# DESTDIR, when given, stages the files below it (for packaging and CI).
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

build: configure
	cmake --build --preset $(PRESET) -j $(JOBS)

configure: deps
	@test -f $(BUILD_DIR)/build.ninja || cmake --preset $(PRESET)

deps:
	@scripts/install-deps.sh

sanitize:
	$(MAKE) test PRESET=asan

fuzz: deps
	JOBS=$(JOBS) scripts/fuzz.sh all $(FUZZ_SECONDS)

clean:
	rm -rf build
