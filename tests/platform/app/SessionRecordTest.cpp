/*
 * Checks the text form of a recorded input session in both directions. One test writes frames
 * through a recorder, reads the file back and compares field by field; another feeds malformed
 * text to the parser and matches the start of the first error; the last cuts a record off in the
 * middle of a line. Parsing from a string lets the tests name the source themselves, so messages
 * carry a predictable "s.rec:line" prefix.
 */
#include "platform/app/SessionRecord.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/TempDir.h"

namespace PX::Platform {
namespace {

constexpr const char* kHeader =
    "pennatrix-session 1\n"
    "program Pennatrix 0.1\n"
    "data 0123456789abcdef\n"
    "seed 7\n"
    "screen 800 600\n"
    "os Android\n"
    "frames\n";

TEST(SessionRecord, WhatTheRecorderWritesReadsBackFrameForFrame) {
  PX::Test::TempDir dir;
  const std::string path = dir.Path() + "/session.rec";
  SessionRecord header;
  header.program = "Pennatrix 0.1";
  header.dataFingerprint = "0123456789abcdef";
  header.seed = 7;
  header.screen = {800, 600};
  header.operatingSystem = OperatingSystem::Android;
  header.language = "zh";
  header.date = "2026-12-24T07:40:00Z";
  const std::vector<RecordedFrame> frames = {
      {5, 0.0166, {{.kind = InputEvent::Kind::MouseMove, .position = {1.5f, 2}}}},
      {0, 0.0166, {}},
      {7, 1.0 / 3, {{.kind = InputEvent::Kind::KeyDown, .key = Key::Back}, {.kind = InputEvent::Kind::Quit}}},
  };
  {
    // The inner scope destroys the recorder before the file is read back, so nothing depends on
    // reading a file that is still being written.
    std::string error;
    auto recorder = SessionRecorder::Open(path, header, error);
    ASSERT_TRUE(recorder) << error;
    for (const RecordedFrame& f : frames) recorder->RecordFrame(f.ticks, f.realTime, f.events);
  }
  SessionReading read = ReadSessionFile(path);
  ASSERT_TRUE(read.record) << (read.errors.empty() ? "" : read.errors[0]);
  EXPECT_TRUE(read.warnings.empty());
  const SessionRecord& r = *read.record;
  EXPECT_EQ(r.program, header.program);
  EXPECT_EQ(r.dataFingerprint, header.dataFingerprint);
  EXPECT_EQ(r.seed, 7u);
  EXPECT_EQ(r.screen, (PixelSize{800, 600}));
  EXPECT_EQ(r.operatingSystem, OperatingSystem::Android);
  EXPECT_EQ(r.language, "zh");
  EXPECT_EQ(r.date, header.date);
  ASSERT_EQ(r.frames.size(), frames.size());
  for (std::size_t i = 0; i < frames.size(); ++i) {
    EXPECT_EQ(r.frames[i].ticks, frames[i].ticks) << i;
    // The comparison is exact, and 1.0 / 3 has no finite decimal form, so the file must hold
    // enough digits to restore the same double.
    EXPECT_EQ(r.frames[i].realTime, frames[i].realTime) << i;
    EXPECT_EQ(r.frames[i].events, frames[i].events) << i;
  }

  std::string error;
  EXPECT_FALSE(SessionRecorder::Open(dir.Path() + "/no/such/folder/s.rec", header, error));
  EXPECT_NE(error.find("cannot write the session record"), std::string::npos);
}

TEST(SessionRecord, BadRecordsAreRefusedWithFileAndLine) {
  struct Case {
    std::string text;
    const char* error;
  };
  const std::string head(kHeader);
  for (const Case& c : {
           Case{"", "s.rec:1: not a recorded session"},
           Case{"pennatrix-session 2\nframes\n", "s.rec:1: unknown session version '2'"},
           Case{"pennatrix-session 1\nseed 7\n", "s.rec:2: no 'frames' line"},
           Case{"pennatrix-session 1\nseed -3\nframes\n", "s.rec:2: 'seed' needs a whole number from 0 up"},
           Case{"pennatrix-session 1\nscreen 800\nframes\n", "s.rec:2: 'screen' needs a width and a height"},
           Case{"pennatrix-session 1\nos Amiga\nframes\n", "s.rec:2: 'os' needs one of"},
           Case{head + "5 0.1\nfive 0.2\n", "s.rec:9: a frame line starts with its ticks and its real time"},
           Case{head + "5 0.1 mousemove 1\n", "s.rec:8: 'mousemove' needs 2 values"},
           Case{head + "5 0.1 keydown Hyper\n", "s.rec:8: bad values for 'keydown'"},
       }) {
    SessionReading read = ReadSessionRecord(c.text, "s.rec");
    EXPECT_FALSE(read.record) << c.text;
    ASSERT_FALSE(read.errors.empty()) << c.text;
    // rfind with position 0 can only match at the start, which makes this a prefix test. A case
    // may therefore stop at "needs one of" and leave the rest of the message open.
    EXPECT_EQ(read.errors[0].rfind(c.error, 0), 0u) << read.errors[0];
  }
  SessionReading missing = ReadSessionFile("/no/such/session.rec");
  ASSERT_EQ(missing.errors.size(), 1u);
  EXPECT_NE(missing.errors[0].find("/no/such/session.rec:0: cannot be read"), std::string::npos);
}

TEST(SessionRecord, ACutOffLastLineIsLeftOutAndOtherHeaderLinesOnlyWarn) {
  SessionReading read = ReadSessionRecord(
      "pennatrix-session 1\nmood calm\nframes\n5 0.1 mousedown Left\n5 0.2 mouseu", "s.rec");
  ASSERT_TRUE(read.record);
  ASSERT_EQ(read.record->frames.size(), 1u) << "the frames before the cut play";
  ASSERT_EQ(read.warnings.size(), 2u);
  EXPECT_EQ(read.warnings[0], "s.rec:2: 'mood' is not part of a session header; ignored");
  EXPECT_EQ(read.warnings[1].rfind("s.rec:5: the last line is cut off", 0), 0u) << read.warnings[1];
}

}  // namespace
}  // namespace PX::Platform
