# The two commands a newcomer needs: `make run` and `make test`. Both install what is
# missing first (scripts/install-deps), then build with CMake.
BUILD := build
RELEASE_BUILD := build-release
SANITIZE_BUILD := build-sanitize
FUZZ_BUILD := build-fuzz
FUZZ_TARGETS := fuzz_int_value fuzz_color_reduction fuzz_wmf_clip
# How long `make fuzz` runs each fuzz target.
FUZZ_SECONDS ?= 60
JOBS := $(shell nproc)

.PHONY: deps build run test bench package fuzz-build fuzz clean

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRANE_WERROR=ON
	cmake --build $(BUILD) -j$(JOBS)

run: build
	scripts/run $(BUILD)/src/veltrane

# Every test, then every test again under AddressSanitizer and UndefinedBehaviorSanitizer.
test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DVELTRANE_SANITIZE=ON -DVELTRANE_WERROR=ON
	cmake --build $(SANITIZE_BUILD) -j$(JOBS)
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j$(JOBS)
	$(MAKE) --no-print-directory fuzz-build
	scripts/fuzz-replay $(FUZZ_BUILD) $(FUZZ_TARGETS)

bench: build
	scripts/bench $(BUILD)

# A Debian package of the program, from a Release build: apt-get install ./build-release/veltrane_*.deb
package: deps
	cmake -S . -B $(RELEASE_BUILD) -DCMAKE_BUILD_TYPE=Release -DVELTRANE_WERROR=ON -DBUILD_TESTING=OFF
	cmake --build $(RELEASE_BUILD) -j$(JOBS)
	cd $(RELEASE_BUILD) && cpack -G DEB

# The fuzz targets, built by clang with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer.
fuzz-build: deps
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRANE_FUZZ=ON -DVELTRANE_WERROR=ON \
	  -DBUILD_TESTING=OFF
	cmake --build $(FUZZ_BUILD) -j$(JOBS) --target $(FUZZ_TARGETS)

# Each fuzz target for FUZZ_SECONDS (make fuzz FUZZ_SECONDS=600); see scripts/fuzz.
fuzz: fuzz-build
	scripts/fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

clean:
	rm -rf $(BUILD) $(RELEASE_BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
