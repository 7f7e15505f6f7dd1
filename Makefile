# The two commands of the README: `make run` and `make test`. Each installs what is missing first.
PRESET ?= default
BUILD  := build/$(PRESET)
JOBS   ?= $(shell nproc)

.PHONY: deps configure build run test bench asan fuzz dist soak clean web serve-web test-web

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

# N levels by autoplay on the release build, played by LANES players side by side (default: the cores, up
# to 8), each restarting its process every PER levels on its own data folder; ASAN=1 plays them on the
# sanitizers' build (500 levels, a new process every 36, unless N and PER say otherwise).
SOAK_PRESET := $(if $(filter 1,$(ASAN)),asan,default)
N   ?= $(if $(filter 1,$(ASAN)),500,10000)
PER ?= $(if $(filter 1,$(ASAN)),36,250)

soak: deps
	@cmake --preset $(SOAK_PRESET) >/dev/null && cmake --build build/$(SOAK_PRESET) --target parapet -j $(JOBS)
	@python3 scripts/soak --build build/$(SOAK_PRESET) --levels $(N) --per-process $(PER) $(if $(LANES),--lanes $(LANES))

# The browser build (emscripten), its local server and its test in headless Chromium.
web:
	@bash scripts/web/build

serve-web:
	@python3 scripts/web/serve $(if $(PORT),--port $(PORT)) $(if $(HOST),--bind $(HOST))

test-web: web
	@bash scripts/web/test

clean:
	rm -rf build
