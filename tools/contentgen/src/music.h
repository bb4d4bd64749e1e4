// The show's music as scores, its cue times, mastering, and the pictures
// that show a piece's spectrum and loudness over time.
#pragma once

#include "audio.h"
#include "image.h"
#include "score.h"

#include <string>
#include <vector>

namespace cg {

// A moment of the show the music is written to (seconds, and a label).
struct MusicCue {
    double time;
    const char* label;
};
const std::vector<MusicCue>& showMusicCues();

// kavrel: the show's score from 0:00, and its length in seconds.
Score composeShowMusic();
double showMusicSeconds();
// outroz: the end titles, and their length.
Score composeEndTitles();
double endTitlesSeconds();

// Rendered and mastered pieces, ready to encode, on one or two threads.
LoopBuffer renderShowMusic(int threads = 2);
LoopBuffer renderEndTitles(int threads = 2);

// Mastering: the level raised so that the loudest peaks would stand
// `driveDb` above `peakDb`, then those peaks limited to `peakDb` (dBFS).
void master(LoopBuffer& buf, float peakDb, float driveDb);

// A spectrogram (log frequency, 30 Hz to 16 kHz) and a loudness curve (RMS
// over 400 ms and peaks, dBFS) of a piece, each marked with the cues.
Image spectrogramPicture(const LoopBuffer& buf, const std::vector<MusicCue>& cues, const std::string& title);
Image loudnessPicture(const LoopBuffer& buf, const std::vector<MusicCue>& cues, const std::string& title);

}  // namespace cg
