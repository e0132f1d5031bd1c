# The two commands of the project: `make run` and `make test`.
# Both install what is missing from Debian's archive first, then build into build/.

APT_PACKAGES := cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins libgtest-dev libgmock-dev \
                libbenchmark-dev fonts-liberation2 fontconfig libgl1-mesa-dev libquantlib0-dev python3
# The desktop tests: the installed files' validators, and a real X screen with a monitor size.
APT_PACKAGES += desktop-file-utils appstream xvfb x11-xserver-utils
# The printed pages' test reads every word's box from the PDF with pdftotext and pdfinfo.
APT_PACKAGES += poppler-utils
# A real spreadsheet reading the clipboard text (ssconvert), under locales localedef makes
# from the sources of the locales package.
APT_PACKAGES += gnumeric locales
# The program starts fontconfig's configuration on a second thread while Qt connects to the
# display (src/platform/qt_application.cpp); its header and link library.
APT_PACKAGES += libfontconfig-dev
# bench/startup_timing.py runs the program under its own D-Bus session bus, as a desktop
# session does (without one, Qt's accessibility bridge forks to start dbus-launch).
APT_PACKAGES += dbus-daemon
# The real window's wheel and keyboard test sends X events to it with xdotool.
APT_PACKAGES += xdotool
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
BUILD := build
SANBUILD := build-san

.PHONY: run test test-long setup build build-san clean bench

setup:
	@missing=""; for p in $(APT_PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

build: setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j2

# Robustness and property tests also run in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer.
build-san: setup
	cmake -S . -B $(SANBUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_SANITIZE=ON
	cmake --build $(SANBUILD) -j2

run: build
	./$(BUILD)/quorvane

test: build build-san
	cd $(BUILD) && ctest --output-on-failure -j2 -LE long
	cd $(SANBUILD) && ctest --output-on-failure -j2 -L sanitized

# The long runs: 10,000 combination rounds, 100,000 random events, and the engines against
# their frozen copy over millions of random cases (tools/engine_identity).
test-long: build
	cd $(BUILD) && ctest --output-on-failure -j2 -L long

bench: build
	./$(BUILD)/bench/engine_bench
	./$(BUILD)/bench/reference_bench

clean:
	rm -rf $(BUILD) $(SANBUILD)
