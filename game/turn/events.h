// events.h: the week's random happenings: incidents, illness, press, charity and invitations.
#pragma once

#include "game/game.h"

namespace gigwright {

void events(Game& game);

}  // namespace gigwright
