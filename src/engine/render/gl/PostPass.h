#pragma once

namespace engine {

class Programs;
class Target;
class View;

/// Draws `scene` into the current target through the post effects of the view.
void DrawPostEffects(Programs& programs, const View& view, const Target& scene);

} // namespace engine
