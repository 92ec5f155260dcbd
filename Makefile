# The two commands a newcomer needs: `make run` and `make test`. Both install what is
# missing first (scripts/install-deps), then build with CMake.
#
# Each build folder keeps its own settings, so switching between the targets rebuilds only
# what changed: build-run holds the program alone, built as a user would, with warnings
# left warnings; build holds everything, warnings being errors, for the tests and the
# benchmarks; build-sanitize builds everything again with clang under the sanitizers.
RUN_BUILD := build-run
BUILD := build
RELEASE_BUILD := build-release
SANITIZE_BUILD := build-sanitize
FUZZ_BUILD := build-fuzz
# How long `make fuzz` runs each fuzz target.
FUZZ_SECONDS ?= 60
JOBS := $(shell nproc)

.PHONY: run build test bench package fuzz-build fuzz clean

# The program only: a newer compiler's new warning never stops it, and it needs neither
# GoogleTest nor Google Benchmark.
run:
	scripts/install-deps run
	cmake -S . -B $(RUN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRANE_WERROR=OFF \
	  -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
	cmake --build $(RUN_BUILD) -j$(JOBS) --target veltrane
	scripts/run $(RUN_BUILD)/src/veltrane

# Every target with GCC: the program, the tests and the benchmarks.
build:
	scripts/install-deps build
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRANE_WERROR=ON
	cmake --build $(BUILD) -j$(JOBS)

# Every test; then every target built again by clang, and every test run again under
# AddressSanitizer and UndefinedBehaviorSanitizer; then each fuzz target on its saved inputs.
test:
	scripts/install-deps test
	$(MAKE) --no-print-directory build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
	  -DVELTRANE_SANITIZE=ON -DVELTRANE_WERROR=ON
	cmake --build $(SANITIZE_BUILD) -j$(JOBS)
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j$(JOBS)
	$(MAKE) --no-print-directory fuzz-build
	scripts/fuzz-replay $(FUZZ_BUILD)

bench: build
	scripts/bench $(BUILD)

# A Debian package of the program, from a Release build: apt-get install ./build-release/veltrane_*.deb
package:
	scripts/install-deps package
	cmake -S . -B $(RELEASE_BUILD) -DCMAKE_BUILD_TYPE=Release -DVELTRANE_WERROR=ON -DBUILD_TESTING=OFF
	cmake --build $(RELEASE_BUILD) -j$(JOBS)
	cd $(RELEASE_BUILD) && cpack -G DEB

# The fuzz targets (fuzz/CMakeLists.txt lists them), built by clang with libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer.
fuzz-build:
	scripts/install-deps fuzz
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DVELTRANE_FUZZ=ON -DVELTRANE_WERROR=ON -DBUILD_TESTING=OFF
	cmake --build $(FUZZ_BUILD) -j$(JOBS) --target fuzzers

# Each fuzz target for FUZZ_SECONDS (make fuzz FUZZ_SECONDS=600); see scripts/fuzz.
fuzz: fuzz-build
	scripts/fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	rm -rf $(RUN_BUILD) $(BUILD) $(RELEASE_BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
