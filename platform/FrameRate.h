#pragma once

/// The game runs at a fixed rate: every clock, animation, physics step and mixer update counts
/// frames of this length.
constexpr int FramesPerSecond = 30;
/// One frame, seconds.
constexpr double FrameSeconds = 1.0 / FramesPerSecond;
