#pragma once

class Group;
class Sprite;

/// What a character does in a story dialog, shared by the boss and Zibb: the face a line asks him
/// to pull (a frame of his faces sheet; 0: none), whether he is talking (he bobs) and for how long,
/// and whether he is the one listening (darkened).
class Speaker {
 public:
  int faceShown = 0;
  bool talking = false;
  double talkTime = 0;
  bool listening = false;

  /// Pulls a face for a line of a dialog, talking or listening; the bob starts over when he starts
  /// talking.
  void Act(int newFace, bool isTalking);
  /// Back to his own head, neither talking nor listening.
  void StopActing();
  /// Shows the face on `face`, lifts `group` by the bob (in pixels scaled by `hdmod`) and darkens it
  /// while listening; advances the bob by `dt` seconds. Called once a frame, after the group is placed.
  void Present(Group& group, Sprite& face, double hdmod, double dt);
};
