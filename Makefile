# Two entry points for a fresh Debian machine:
#   make run   builds and starts HueHarvester
#   make test  builds and runs every test
# Both install the Debian packages they need when any is missing.

PRESET ?= dev
BUILD_DIR := build/$(PRESET)

.PHONY: run test build configure deps clean

run: build
	$(BUILD_DIR)/src/app/hueharvester

test: build
	ctest --preset $(PRESET) $(CTEST_ARGS)

build: configure
	cmake --build --preset $(PRESET)

configure: deps
	@test -f $(BUILD_DIR)/build.ninja || cmake --preset $(PRESET)

deps:
	@scripts/install-deps.sh

clean:
	rm -rf build
