/*
 * Throws particles with random starting values, ages them on each update, and rebuilds their scene
 * graph nodes when Qt asks for a repaint. A particle stores how it was thrown and its age; its
 * place, size and opacity are worked out from the age at paint time. OnUpdate therefore drops a
 * particle once its age reaches its life, then calls update() to have the change shown.
 */
#include "platform/scene/Particles.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <map>

#include "platform/core/Clock.h"
#include "platform/scene/Pictures.h"

namespace marma {
namespace {

// Shares of a particle's life, not seconds.
constexpr float kFadeIn = 0.08f;
constexpr float kFadeOut = 0.35f;

QImage Tinted(const QImage& picture, QRgb colour) {
  QImage tinted = picture;
  QPainter painter(&tinted);
  painter.setCompositionMode(QPainter::CompositionMode_Multiply);
  painter.fillRect(tinted.rect(), QColor(colour));
  // Multiply also colours the transparent pixels, so the picture's own alpha is put back here. The
  // tint's alpha is dropped by QColor; Add applies it as opacity.
  painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  painter.drawImage(0, 0, picture);
  return tinted;
}

/// The particles of one frame, and the picture in each colour that they have used.
class Cloud : public QSGNode {
 public:
  Cloud(QQuickWindow& window, QImage picture) : _window(window), _picture(std::move(picture)) {}
  ~Cloud() override { Clear(); }

  // The textures stay for the next frame. Deleting a child also takes it out of the list, which
  // ends the loop.
  void Clear() {
    while (QSGNode* child = firstChild()) delete child;
  }

  /// `pose` places a picture that is one unit wide and centred on the origin.
  void Add(const QMatrix4x4& pose, QRgb colour, float opacity) {
    std::unique_ptr<QSGTexture>& texture = _textures[colour];
    if (!texture) texture.reset(_window.createTextureFromImage(Tinted(_picture, colour)));
    const qreal height = static_cast<qreal>(_picture.height()) / _picture.width();

    QSGImageNode* image = _window.createImageNode();
    image->setTexture(texture.get());
    image->setFiltering(QSGTexture::Linear);
    image->setRect(-0.5, -height / 2, 1, height);
    auto* fade = new QSGOpacityNode;
    fade->setOpacity(opacity * static_cast<float>(qAlpha(colour)) / 255);
    fade->appendChildNode(image);
    auto* place = new QSGTransformNode;
    place->setMatrix(pose);
    place->appendChildNode(fade);
    appendChildNode(place);
  }

 private:
  QQuickWindow& _window;
  QImage _picture;
  std::map<QRgb, std::unique_ptr<QSGTexture>> _textures;
};

}  // namespace

Particles::Particles(QQuickItem* parent) : Node(parent), _random(Random::Shared().Fork()) {
  setFlag(ItemHasContents);
}

void Particles::Play() {
  _isPlaying = true;
  for (int i = 0; i < _burst; ++i) Throw();
}

void Particles::OnEnabled() {
  if (_autoPlay) Play();
}

void Particles::OnDisabled() {
  Stop();
  _particles.clear();
  update();
}

void Particles::OnUpdate() {
  // The update that removes the last particle still repaints, so the screen is empty before this
  // return takes effect.
  if (_particles.empty() && (!_isPlaying || _rate == 0)) return;
  const auto delta = static_cast<float>(Clock::Delta().count());
  for (Particle& particle : _particles) particle.age += delta;
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
  // The fraction left in _due carries over: at a rate of 30 and 60 frames a second, each frame
  // adds 0.5 and every second one throws.
  for (_due += _isPlaying ? _rate * delta : 0; _due >= 1; --_due) Throw();
  update();
}

void Particles::Throw() {
  const float heading = (_direction + _random.Range(-_spread, _spread)) * kRadiansPerDegree;
  const QColor colour = _colors.isEmpty() ? _tint : QColor(_colors[_random.Range(0, static_cast<int>(_colors.size()))]);
  // Item y grows downwards, so the sine is negated: a heading of 90 degrees gives (0, -1), which
  // is up.
  _particles.push_back({.origin = {_random.Value() * Size().x, _random.Value() * Size().y},
                        .velocity = Vec2{std::cos(heading), -std::sin(heading)} * _speed * _random.Range(0.5f, 1.5f),
                        .angle = _spin > 0 ? _random.Range(0.f, 360.f) : 0,
                        .spin = _random.Range(-_spin, _spin),
                        .scale = _random.Range(0.7f, 1.3f),
                        .life = _life * _random.Range(0.75f, 1.25f),
                        .colour = colour.rgba()});
}

QSGNode* Particles::updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) {
  auto* cloud = static_cast<Cloud*>(previous);
  if (!cloud) cloud = new Cloud(*window(), PaintPicture(FromQt(_picture), {qRound(std::max(_size, _endSize)), 0}));
  cloud->Clear();
  for (const Particle& particle : _particles) {
    const float age = particle.age;
    const float spent = age / particle.life;
    const Vec2 place = particle.origin + particle.velocity * age + Vec2{0, _gravity * age * age / 2};
    QMatrix4x4 pose;
    pose.translate(place.x, place.y);
    pose.rotate(particle.angle + particle.spin * age, 0, 0, 1);
    const float size = Lerp(_size, _endSize, spent) * particle.scale;
    pose.scale(size, size);
    // The smallest wins: 0.04 of the life gives 0.04 / 0.08 = 0.5, 0.825 gives 0.175 / 0.35 = 0.5,
    // and from 0.08 to 0.65 the opacity is 1.
    cloud->Add(pose, particle.colour, std::min({spent / kFadeIn, (1 - spent) / kFadeOut, 1.f}));
  }
  return cloud;
}

}  // namespace marma
