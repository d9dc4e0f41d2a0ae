#!/usr/bin/env bash
# Refreshes the pictures of the windows under docs/ (the README shows them): the window
# tests that take screenshots, run with their pictures going there.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test
cmake --preset default >/dev/null
cmake --build --preset default --target ui_tests app_tests app_lab_tests -j "$(nproc)"
mkdir -p docs
ARTNET_SCREENSHOT_DIR="$PWD/docs" QT_QPA_PLATFORM=offscreen scripts/in-private-netns.sh \
  build/default/tests/ui/ui_tests --gtest_filter='MainWindowTest.Screenshots:*Window*.Screenshot:UniverseWindowTest.*'
# Every window in English, on the built-in demo.
ARTNET_SCREENSHOT_DIR="$PWD/docs" QT_QPA_PLATFORM=offscreen scripts/in-private-netns.sh \
  build/default/tests/app/app_tests --gtest_filter='English.EveryWindowMessageAndCheckOfTheDemo:English.TheDoctorsFinding:English.TheBroadcastQuestionAndTheProfileMessages:English.TheProfileAndTheCloneOfTheDemo:Demo.AnotherMakersNodeIsRenamedFromTheList'
# The main window on the smallest screen it is made for, and at scale 1.5 on a full-HD one.
for screen in 1366x768@1 1920x1080@1.5; do
  ARTNET_SCREENSHOT_DIR="$PWD/docs" QT_QPA_PLATFORM=offscreen ARTNET_TEST_SCREEN="${screen%@*}" \
    QT_SCALE_FACTOR="${screen#*@}" scripts/in-private-netns.sh \
    build/default/tests/app/app_tests --gtest_filter='Demo.OnTheScreenItIsGiven'
done
# The whole screen with every window open, in both languages, on the smallest screen and on a
# full-HD one at scale 1 and 1.5.
for language in zh en; do
  for screen in 1366x768@1 1920x1080@1 1920x1080@1.5; do
    ARTNET_SCREENSHOT_DIR="$PWD/docs" QT_QPA_PLATFORM=offscreen ARTNET_TEST_LANG="$language" \
      ARTNET_TEST_SCREEN="${screen%@*}" QT_SCALE_FACTOR="${screen#*@}" scripts/in-private-netns.sh \
      build/default/tests/app/app_tests --gtest_filter='Demo.EveryWindowOnTheScreenItIsGiven'
  done
done
# The doctor's finding and the record need a controller on a network: the lab's.
ARTNET_SCREENSHOT_DIR="$PWD/docs" QT_QPA_PLATFORM=offscreen scripts/in-private-netns.sh \
  build/default/tests/app/app_lab_tests \
  --gtest_filter='WatchEndToEnd.TheDoctorNamesTheAdapterOnTheControllersNetwork:WatchEndToEnd.AShortNameWriteIsVerified:FleetEndToEnd.ThreeControllersBySerialOneTargetedSavedAndClonedOntoAnother:ShowNetwork.AnIpChangeIsFollowedToTheNewAddress:ShowNetwork.TheMainWindowWorksOnOneControllerAtATime:ShowNetwork.AnotherMakersNodeIsNamedAndAddressedFromTheList:SheetEndToEnd.FiveBoxesAreRenamedAndReaddressedFromASheet:ThirdPartyStack.TheListShowsARigOfControllersAnotherNodeAndOlad'
ls docs/*.png
