// The names of the widgets, for a screen's header.
#pragma once

namespace mirelo {

class Animator;
class Button;
class Canvas;
class CanvasGroup;
class Graphic;
class Image;
class InputField;
class Label;
class ParticleSystem;
class ScrollList;
class SpriteRenderer;
class TweenAnimation;
class Widget;
struct Sprite;

namespace kit {
class ShineEffect;
}

}  // namespace mirelo
