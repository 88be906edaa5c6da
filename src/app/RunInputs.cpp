/*
 * Feeds the script, then autoplay, skipping whichever is not set.
 */
#include "app/RunInputs.h"

void RunInputs::Feed(Application& app, double seconds) {
    if (script_) script_->Feed(app, seconds);
    if (autoplay_) autoplay_->Feed(app, seconds);
}
