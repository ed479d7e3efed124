#pragma once

namespace engine {

class Programs;
class Target;
class View;

/// Draws `scene` into the current target through the post effects of the view.
void DrawPostEffects(Programs& programs, const View& view, const Target& scene);

/// Whether the view's effects only add light to what is drawn, which they can then do in its place.
bool PostEffectsOnlyAddLight(const View& view);
/// Adds such effects to the picture, reading its depths; leaves it as the target that is drawn into.
void AddPostEffects(Programs& programs, const View& view, Target& picture);

} // namespace engine
