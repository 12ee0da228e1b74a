#pragma once

namespace engine {

/// A count of the changes to what scenes draw, so a renderer can tell that a frame would look
/// as the last one did without looking at every object. It moves with every change of an
/// object's placement, pose, activity, layer or components, and of what a picture, text,
/// input field's text, scroll view or focus shows. A slider's value is left out (most of its
/// changes move no pixel, as a clock's bar), and so are the looks a scene or the front end
/// sets straight on a control's fields: a renderer compares its controls itself. Poses have a
/// count of their own (an animator's pulse moves a pixel only now and then). The counts only
/// grow (wrapping is harmless: they are compared for equality).
class Looks {
  public:
    static void changed() { ++s_changes; }
    [[nodiscard]] static unsigned long changes() { return s_changes; }
    /// A pose was handed out to change (Object::pose()); each object counts its own too, so
    /// a renderer can find the posed objects among those it drew.
    static void posed() { ++s_poses; }
    [[nodiscard]] static unsigned long poses() { return s_poses; }

  private:
    static inline unsigned long s_changes = 0;
    static inline unsigned long s_poses = 0;
};

}  // namespace engine
