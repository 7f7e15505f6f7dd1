# The two commands of the README: `make run` and `make test`. Each installs what is missing first.
PRESET ?= default
BUILD  := build/$(PRESET)
JOBS   ?= $(shell nproc)

.PHONY: deps configure build run test bench asan fuzz dist clean web serve-web test-web

deps:
	@bash scripts/install-deps

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@bash scripts/run-game $(BUILD)

test: build
	@ctest --preset $(PRESET) -j $(JOBS)

bench: build
	@bash scripts/run-bench $(BUILD)

dist: build
	@bash scripts/make-dist $(BUILD)

asan:
	@$(MAKE) --no-print-directory test PRESET=asan

fuzz: deps
	@cmake --preset fuzz >/dev/null && cmake --build build/fuzz --target fuzz_all -j $(JOBS)
	@bash scripts/run-fuzz build/fuzz $(FUZZ_SECONDS)

# The browser build (emscripten), its local server and its test in headless Chromium.
web:
	@bash scripts/web/build

serve-web:
	@python3 scripts/web/serve $(if $(PORT),--port $(PORT)) $(if $(HOST),--bind $(HOST))

test-web: web
	@bash scripts/web/test

clean:
	rm -rf build
