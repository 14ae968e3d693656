# Drives CMake: `make demo` converts the bundled demo station, `make test`
# builds and runs every test in the optimised and in the sanitizer build and
# the Windows programs under Wine; `make windows` packs the Windows programs.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
DEMO_DIR := demo-run

.PHONY: all build build-program build-sanitize test test-release test-sanitize test-windows windows demo bench bench-guard install clean

all: build

build:
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

test-release: build
	ctest --preset release -j $(JOBS)

build-sanitize:
	cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize -j $(JOBS)

test-sanitize: build-sanitize
	ctest --preset sanitize -j $(JOBS)

# The Windows programs under Wine on every fixture and the demo station.
test-windows: build
	tests/windows/run-under-wine.sh build build-windows

test: test-release test-sanitize test-windows

# The programs only, in build/: a compiler, CMake, make and zlib are enough
# (the tests are configured by `make test`, in the same folder).
build-program:
	cmake --preset program >/dev/null
	cmake --build --preset program -j $(JOBS) --target obs2samson samson-report

demo: build-program
	@rm -rf $(DEMO_DIR) && mkdir -p $(DEMO_DIR) && cp examples/demo-station/* $(DEMO_DIR)/
	@cd $(DEMO_DIR) && ../build/obs2samson </dev/null
	@echo
	@echo "The demo station was converted in $(DEMO_DIR)/:"
	@cd $(DEMO_DIR) && ls -l
	@echo "Unfilled SAMSON file: $(DEMO_DIR)/$$(awk 'NR==1{print $$1}' examples/demo-station/FILELIST.INP)"
	@echo "Filled SAMSON file:   $(DEMO_DIR)/$$(awk 'NR==1{print $$2}' examples/demo-station/FILELIST.INP)"
	@echo "Insertion log:        $(DEMO_DIR)/demo-unfilled.msg"
	@echo "Completeness report:  build/samson-report $(DEMO_DIR)/demo-unfilled.sam --filled $(DEMO_DIR)/demo-filled.sam"

# The Windows programs, cross-compiled, packed in dist/ with the README and the user guide.
windows:
	cmake --preset windows >/dev/null
	cmake --build --preset windows -j $(JOBS) --target windows-zip

bench:
	cmake --preset bench >/dev/null
	cmake --build --preset bench -j $(JOBS)

# The instruction guard (bench/README.md): generated stations of every kind
# converted under callgrind against bench/instruction_budget.txt.
bench-guard: bench
	GUARD_JOBS=$(JOBS) bench/instruction_guard.sh build-bench

install: build
	cmake --install build $(if $(PREFIX),--prefix $(PREFIX))

clean:
	rm -rf build build-sanitize build-bench build-windows dist $(DEMO_DIR)
