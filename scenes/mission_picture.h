#pragma once
// Builds a mission picture (text/mission_picture.h): the net of six faces of
// `cell` canvas units each, at `place` (its size is the net's own).

#include "platform/engine.h"
#include "scenes/ui_builder.h"

namespace game {

class MissionPicture;

MissionPicture* BuildMissionPicture(platform::Engine& engine, platform::GameObject* parent, ui::Place place,
                                    float cell);

}  // namespace game
