#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "engine/scene/Layer.h"

/// What the viewport's fingers, or the viewport itself, are doing.
enum class TouchMode1 { Idle = 0, Scroll = 1, Animated = 3, Zoom = 4, ZoomSettle = 5 };

/// An invisible layer that drags another node, its target, up and down, lets it glide on and keeps it
/// inside a world rectangle. Getting the same touch event twice in a frame does no harm.
class YBViewport : public engine::Layer {
public:
    using Touches = std::span<const engine::Touch>;
    using Fingers = std::map<int, engine::Vec2>;
    using Callback = std::function<void()>;

    static YBViewport* create() { return engine::create<YBViewport>(); }
    bool init();

    void setViewPortTarget(engine::Node* target) { target_ = target; }
    void setSceneSize(int width, int height);
    void setMapSize(engine::Size size) { mapSize_ = size; }
    /// At the current zoom.
    engine::Size getMapSize() const { return mapSize_ * CurZoomScale; }
    /// With a small bounce the target may be dragged beyond the world bound.
    void setSmallBounce(bool small) { smallBounce_ = small; }
    static float getResolutionRate() { return 1; }

    void onTouchesBegan(Touches touches) override;
    void onTouchesMoved(Touches touches) override;
    void onTouchesEnded(Touches touches) override;
    void onTouchesCancelled(Touches touches) override;
    /// Forgets all fingers.
    void teardown();
    /// Stops every move and zoom.
    void unscheduleAll();

    // Zoom (YBViewportZoom.cpp). Two fingers never change the scale by themselves.

    void beginZoom(engine::Vec2 first, engine::Vec2 second);
    /// Zooms to `scale`, or for 0 to what the fingers' distance says.
    void stepZoom(engine::Vec2 first, engine::Vec2 second, float scale);
    /// Keeps the zoom centre at its height on screen.
    void applyZoom(float scale);
    /// Lets a scale that is out of range settle back.
    void endZoom();
    /// Zooms back to scale 1 around a point, while the target glides to the origin.
    void doAutoZoom(engine::Vec2 point);
    /// The scale at which the world bound fills the window.
    float getMinZoom() const;

    // Moves by program (YBViewportMoves.cpp). One that is made at once only sets the target's y.

    void scrollTo(engine::Vec2 position, Callback callback, bool animated);
    void scrollToSmooth(engine::Vec2 position, Callback callback, float seconds);
    /// At once for a negative time.
    void scrollBy(engine::Vec2 offset, Callback callback, float seconds);
    /// Brings a point of the target to the middle of the window.
    void centOnPoint(engine::Vec2 point, bool animated);
    void updatePosition(engine::Vec2 position, bool animated, float seconds, bool bound);
    void alignWithTargetCenter();
    /// The point of the target in the middle of the window.
    engine::Vec2 getCurrentCenterGridPoint() const;

    // Properties.

    float getCurZoomScale() const { return CurZoomScale; }
    void setCurZoomScale(float value) { CurZoomScale = value; }
    float getTouchSlot() const { return TouchSlot; }
    void setTouchSlot(float value) { TouchSlot = value; }
    bool getForceStopScroll() const { return ForceStopScroll; }
    void setForceStopScroll(bool value) { ForceStopScroll = value; }
    bool getMovable() const { return Movable; }
    void setMovable(bool value) { Movable = value; }
    bool getTouchable() const { return Touchable; }
    void setTouchable(bool value) { Touchable = value; }
    float getZoomLimitationMin() const { return ZoomLimitationMin; }
    void setZoomLimitationMin(float value) { ZoomLimitationMin = value; }
    float getZoomLimitationMax() const { return ZoomLimitationMax; }
    void setZoomLimitationMax(float value) { ZoomLimitationMax = value; }
    TouchMode1 getTouchMode1() const { return gesture_; }
    void setTouchMode1(TouchMode1 value) { gesture_ = value; }
    const Fingers& getFingerMap() const { return FingerMap; }
    void setFingerMap(const Fingers& value) { FingerMap = value; }
    engine::Vec2 getScrollStartPoint() const { return ScrollStartPoint; }
    void setScrollStartPoint(engine::Vec2 value) { ScrollStartPoint = value; }
    engine::Vec2 getOperationStartPostition() const { return OperationStartPostition; }
    void setOperationStartPostition(engine::Vec2 value) { OperationStartPostition = value; }
    float getZoomFingersDistance() const { return ZoomFingersDistance; }
    void setZoomFingersDistance(float value) { ZoomFingersDistance = value; }
    engine::Vec2 getNSZoomCenter() const { return NSZoomCenter; }
    void setNSZoomCenter(engine::Vec2 value) { NSZoomCenter = value; }
    engine::Vec2 getWSZoomCenter() const { return WSZoomCenter; }
    void setWSZoomCenter(engine::Vec2 value) { WSZoomCenter = value; }
    float getZoomOldScale() const { return ZoomOldScale; }
    void setZoomOldScale(float value) { ZoomOldScale = value; }
    const engine::Rect& getWorldBound() const { return WorldBound; }
    void setWorldBound(const engine::Rect& value) { WorldBound = value; }
    bool getIsProcessingScroll() const { return IsProcessingScroll; }
    bool getIsProcessingZoom() const { return IsProcessingZoom; }
    bool getIsLongClickCheckingScheduled() const { return IsLongClickCheckingScheduled; }
    bool getIsScrollBegan() const { return IsScrollBegan; }
    void setIsScrollBegan(bool value) { IsScrollBegan = value; }
    bool getIsAutoZoom() const { return IsAutoZoom; }
    void setIsAutoZoom(bool value) { IsAutoZoom = value; }
    engine::Object* getTouchDelegate() const { return TouchDelegate; }

private:
    static constexpr int kMoveAction = 10000;
    static constexpr std::string_view kGlideTimer = "intervalMove";
    static constexpr std::string_view kSettleTimer = "intervalZoom";
    static constexpr std::string_view kAutoZoomTimer = "zoomInOut";

    static std::uint32_t getNowTime();
    bool canHandle(Touches touches) const;
    /// Whether the touch has left the small box around the place where it went down.
    bool moveableCheck(const engine::Touch& touch) const;
    void beginScroll(const engine::Touch& touch);
    void stepScroll(const engine::Touch& touch);
    void sampleSpeed(const engine::Touch& touch);
    void endScroll();
    void liftOnlyFinger(const engine::Touch& touch);
    void liftZoomFingers(Touches touches);
    void endPendingZoom();

    /// The glide, every frame.
    void intervalMove();
    void glide();
    bool hasComeToRest() const;
    void applyPos(engine::Vec2 step);
    engine::Vec2 boundPos(engine::Vec2 position);

    float lowestRestingScale() const;
    float highestRestingScale() const;
    /// The settle and the automatic zoom, every frame.
    void intervalZoom(float goal);
    void zoomInOut();
    void zoomTowards(float goal);

    engine::Vec2 limitToScene(engine::Vec2 position) const;
    void scroll(engine::Vec2 position, float seconds, engine::ease::Curve curve, Callback callback);

    float CurZoomScale = getResolutionRate();
    float TouchSlot = 6.25f;
    bool ForceStopScroll = false;
    bool Movable = true;
    bool Touchable = true;
    float ZoomLimitationMin = 0.5f;
    float ZoomLimitationMax = 2;
    Fingers FingerMap;  ///< Where each finger went down.
    engine::Vec2 ScrollStartPoint;
    engine::Vec2 OperationStartPostition;  ///< The target's, when the drag or zoom began.
    float ZoomFingersDistance = 0;
    engine::Vec2 NSZoomCenter;  ///< In the target's coordinates.
    engine::Vec2 WSZoomCenter;  ///< In the world's.
    float ZoomOldScale = 0;
    engine::Rect WorldBound;
    bool IsProcessingScroll = false;
    bool IsProcessingZoom = false;
    bool IsLongClickCheckingScheduled = false;
    bool IsScrollBegan = false;
    bool IsAutoZoom = true;
    engine::Object* TouchDelegate = nullptr;

    engine::Ptr<engine::Node> target_;
    TouchMode1 gesture_ = TouchMode1::Idle;
    engine::Size mapSize_;
    engine::Size sceneSize_;
    engine::Vec2 touchDownPoint_;
    engine::Vec2 lastMovePoint_;
    std::uint32_t lastMoveTime_ = 0;
    engine::Vec2 speed_;  ///< In units a frame.
    float zoomStep_ = 0;
    engine::Vec2 autoGlide_;
    bool autoZooming_ = false;
    bool slopPassed_ = false;
    bool zoomEndPending_ = false;
    bool smallBounce_ = false;
};
