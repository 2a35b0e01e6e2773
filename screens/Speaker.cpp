/*
 * Act and StopActing only store state; Present turns it into the face's frame and the group's
 * height and brightness.
 */
#include "screens/Speaker.h"

#include <cmath>

#include "platform/Group.h"
#include "platform/Sprite.h"
#include "screens/ScreensTuning.h"

void Speaker::Act(int newFace, bool isTalking) {
  faceShown = newFace;
  if (isTalking && !talking) talkTime = 0;
  talking = isTalking;
  listening = !isTalking;
}

void Speaker::StopActing() {
  faceShown = 0;
  talking = listening = false;
}

void Speaker::Present(Group& group, Sprite& face, double hdmod, double dt) {
  face.isVisible = faceShown != 0;
  if (faceShown != 0) face.SetFrame(faceShown);
  if (talking) {
    // The lift comes off the current y, so without fresh placement each frame it would pile up.
    group.y -= std::round(TalkBobHeight * hdmod * std::fabs(std::sin(TalkBobRate * talkTime)));
    talkTime += dt;
  }
  group.brightness = listening ? ListenerBrightness : 1;
}
