import QtQuick
import QtQuick.Particles as Quick
import Marma.Scene

ParticlesBase {
    id: particles

    required property string picture
    property int burst: 0 // thrown at once by Play
    property real rate: 0 // a second, while playing
    property real life: 1 // seconds
    property real size: 48
    property real endSize: size / 3
    property real speed: 400 // pixels a second
    property real direction: 90 // degrees anticlockwise from the right
    property real spread: 180 // degrees to either side
    property real gravity: 0
    property real spin: 180 // degrees a second, at most
    property real colorVariation: 0

    onPlayed: if (burst > 0 && system.running) emitter.burst(burst)

    Quick.ParticleSystem {
        id: system
        anchors.fill: parent
        running: particles.drawn && particles.visible

        Quick.ImageParticle {
            source: particles.drawn ? Pictures.url(particles.picture) : ""
            color: particles.tint
            colorVariation: particles.colorVariation
            rotationVariation: particles.spin > 0 ? 180 : 0
            rotationVelocityVariation: particles.spin
        }

        Quick.Emitter {
            id: emitter
            anchors.fill: parent
            enabled: particles.playing && particles.rate > 0
            emitRate: particles.rate
            maximumEmitted: Math.ceil(particles.burst * 3 + particles.rate * particles.life * 1.5)
            lifeSpan: particles.life * 1000
            lifeSpanVariation: lifeSpan / 4
            size: particles.size
            sizeVariation: particles.size / 3
            endSize: particles.endSize
            velocity: Quick.AngleDirection {
                angle: -particles.direction
                angleVariation: particles.spread
                magnitude: particles.speed
                magnitudeVariation: particles.speed / 2
            }
            acceleration: Quick.PointDirection { y: particles.gravity }
        }
    }
}
