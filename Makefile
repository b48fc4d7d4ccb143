# Shortcuts that set up the machine, build and run. The build itself is CMakeLists.txt.
#
#   make test     runs all tests
#   make demo     runs examples/: two processes that mirror their entities to each other
#   make fuzz     runs the fuzzers for FUZZ_SECONDS
#   make bench    measures speed and memory against their limits; BENCH_FLAGS adds options
#   make clean    removes build/, which holds everything that these targets make
#
# CMAKE_FLAGS adds options, and BUILD gives such a variant a folder of its own:
#
#   make test BUILD=build/sanitize CXX=clang++ CMAKE_FLAGS=-DDHCP_RELAY_SANITIZE=ON

BUILD ?= build/release
JOBS ?= $(shell getconf _NPROCESSORS_ONLN)
FUZZ_SECONDS ?= 600

# $(call build,DEBIAN PACKAGES,CMAKE OPTIONS,CMAKE TARGET)
define build
@scripts/install-packages g++ cmake ninja-build $(1)
cmake -S . -B $(BUILD) -G Ninja $(2) $(CMAKE_FLAGS)
cmake --build $(BUILD) --parallel $(JOBS) --target $(3)
endef

.PHONY: test demo fuzz bench clean
.NOTPARALLEL:

test:
	$(call build,libgtest-dev libgmock-dev,-DBUILD_TESTING=ON,all)
	ctest --test-dir $(BUILD) --parallel $(JOBS) --output-on-failure --no-tests=error

demo:
	$(call build,,-DBUILD_TESTING=OFF,demo)
	@$(BUILD)/examples/demo

fuzz: BUILD = build/fuzz
fuzz: export CXX = clang++
fuzz:
	$(call build,clang libclang-rt-dev llvm,-DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DDHCP_RELAY_SANITIZE=ON -DDHCP_RELAY_FUZZ=ON,fuzzers)
	fuzz/run $(BUILD) $(FUZZ_SECONDS)

bench:
	$(call build,libbenchmark-dev,-DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DDHCP_RELAY_BENCH=ON,benchmarks)
	$(BUILD)/bench/benchmarks --benchmark_repetitions=11 --benchmark_min_time=0.2 \
	  --benchmark_enable_random_interleaving $(BENCH_FLAGS)

clean:
	rm -rf build
