#pragma once

namespace tarvex {

/// Keeps the media framework's software video decoders to a few threads each. Left alone they take one for every core,
/// and each thread holds decoded frames of its own: tens of megabytes for a small video on a large machine.
///
/// Call it once a media player exists, before it is given a source. It holds for the rest of the process.
void limitDecoderThreads();

} // namespace tarvex
