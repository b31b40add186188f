# The everyday commands. Each installs and builds whatever it needs.
.PHONY: run test test-sanitized fuzz bench build packages format format-check tidy clean

SOURCES = $(shell find source host tools tests $(wildcard bench fuzz) -name '*.h' -o -name '*.cpp')

run: build
	examples/tidy-typography.sh
	examples/script-requests.sh

test: build
	ctest --preset release

test-sanitized: packages
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize

# FUZZ_SECONDS for each target; CI runs them briefly.
fuzz: packages
	scripts/fuzz.sh $(FUZZ_SECONDS)

bench: build
	cmake --build --preset release --target findchange_bench
	build/findchange_bench

build: packages
	cmake --preset release
	cmake --build --preset release

packages:
	@scripts/install-packages.sh

format: packages
	@clang-format -i $(SOURCES)

format-check: packages
	@clang-format --dry-run --Werror $(SOURCES)

# The compile database carries GCC-only flags, which clang-tidy is told to pass over. TIDY_JOBS caps its jobs;
# by default it takes every core.
tidy: packages
	cmake --preset release
	run-clang-tidy-16 -p build -quiet $(TIDY_JOBS:%=-j %) \
		-extra-arg=-Wno-unknown-warning-option -extra-arg=-Wno-ignored-optimization-argument \
		'$(CURDIR)/(source|host|tools)/'

clean:
	rm -rf build build-*
