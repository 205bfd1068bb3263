package com.sugarorbit;

import com.rix.game.sdk.demo.Login;
import com.wbm.sdk.main.CplusAndJavaInteraction;
import com.wbm.sdk.main.MainActivity;
import java.util.Arrays;
import java.util.List;
import java.util.function.BooleanSupplier;
import wbm.tools.StatisticsLog;

/** Hosts the game as an activity would. Arguments: the asset folder, the data folder, a statistics URL. */
public final class HostTest {
    private static final int WIDTH = 360;
    private static final int HEIGHT = 640;
    private static final long FRAME_NANOS = 50_000_000;

    private static final int START = 238;
    private static final int GUEST = 24972;
    private static final int TITLE_GAME_CENTER = 23735;
    private static final int GIFT = 22444;
    private static final int TAKE_GIFT = 12334;
    private static final int CORNER_MENU = 14869;
    private static final int SHARE = 14875;
    private static final int BACK = 14877;
    private static final int YES = 2644;
    private static final int CHAPTER_GAME_CENTER = 23739;

    private static final MainActivity activity = new MainActivity();
    private static long nanos = 0;

    public static void main(String[] arguments) {
        System.loadLibrary("sugarorbit");
        StatisticsLog.nativeInit(null, null, null);
        callEverythingWithoutAGame();
        expect(!GameSurface.nativeStart(activity, null, null), "no start without assets");
        expect(!GameSurface.nativeStart(activity, arguments[0], null), "no start without a data folder");

        // Given once for the process: the second launch sends its events there too.
        StatisticsLog.nativeInit(arguments[2], "&host=java", "key");
        CplusAndJavaInteraction.showGameCenter = 1;
        launch(arguments);
        surviveAClockThatJumps();
        useTheTitleScreen();
        takeTheGift();
        callFromTheUiThread();
        handTheGameOverWhileItDraws(arguments);
        shareAndLogOut();
        loseTheContextInTheBackground();
        activity.nativeDestory();
        expect(!drawFrame(), "the game ends on destroy");
        onTheUiThread(HostTest::callEverythingWithoutAGame);

        CplusAndJavaInteraction.showGameCenter = 0;
        CplusAndJavaInteraction.loggedIn = 1;
        launch(arguments);
        returnAsAKnownPlayer();
        activity.nativeExit();
        expect(!drawFrame(), "the game ends on exit");
        System.out.println("The host has finished.");
    }

    private static void callEverythingWithoutAGame() {
        expect(activity.nativeBack() == 0, "no use for the back key without a game");
        activity.nativePause();
        activity.nativeResume();
        activity.clickAD(4);
        activity.nativeExit();
        Login.goGame();
        Login.logoutGameFailed();
        GameSurface.nativeSurfaceChanged(WIDTH, HEIGHT);
        GameSurface.nativeTouch(GameSurface.ACTION_DOWN, 0, 1, 1);
        GameSurface.nativeEnterBackground();
        GameSurface.nativeEnterForeground();
        expect(!drawFrame(), "no frame without a game");
    }

    private static void launch(String[] arguments) {
        expect(GameSurface.nativeStart(activity, arguments[0], arguments[1]), "the game starts");
        expect(Arrays.equals(GameSurface.nativeSurfaceFormat(), new int[] {8, 8, 8, 8, 24, 8}), "the format");
        expect(Probe.replaceContext(WIDTH, HEIGHT) && GameSurface.nativeSurfaceCreated(), "a surface");
        GameSurface.nativeSurfaceChanged(WIDTH, HEIGHT);
        runSeconds(4);
    }

    /** A device's clock may jump either way, as far as it likes. */
    private static void surviveAClockThatJumps() {
        for (long jump : new long[] {Long.MIN_VALUE, Long.MAX_VALUE, 0}) {
            expect(GameSurface.nativeDrawFrame(jump), "the game runs after a jump of the clock");
        }
        nanos = 0;
    }

    private static void useTheTitleScreen() {
        expect(!Probe.bridgeHas("no/such/Class", "logout", "()V"), "no such class");
        expect(!Probe.bridgeHas("com/wbm/sdk/main/MainActivity", "logout", "(I)V"), "no such method");
        expect(activity.nativeBack() == -1, "a new player's tutorial keeps the back key");

        touch(START, GameSurface.ACTION_CANCEL);
        tap(TITLE_GAME_CENTER);
        tap(START);
        expectCalls("toGameCenterActivity()", "loginFackBook()");
        Login.goGameFailed();
        expect(Probe.showsText("login failed,please retry"), "the failed login is shown");
        CplusAndJavaInteraction.loggedIn = 1;
        Login.goGame();
        runSeconds(3);
        expect(activity.nativeBack() == -1, "chapter select keeps the back key");
    }

    private static void takeTheGift() {
        tap(GIFT);
        tap(TAKE_GIFT);
        expectCalls("toAdActivity(4)");
        expect(Probe.saved("LastGiftDay") == 0, "no gift before the advertisement is over");
        activity.nativePause();
        runSeconds(0.2);
        activity.nativeResume();
        activity.clickAD(4);
        runSeconds(1);
        expect(Probe.saved("LastGiftDay") != 0, "the gift is given");
    }

    /** A device's touches and back key come on its UI thread, while the game draws on a thread of its own. */
    private static void callFromTheUiThread() {
        float[] corner = {2, HEIGHT - 2};
        onTheUiThread(() -> {
            for (int i = 0; i < 1000; ++i) {
                GameSurface.nativeTouch(GameSurface.ACTION_DOWN, 1, corner[0], corner[1]);
                GameSurface.nativeTouch(GameSurface.ACTION_MOVE, 1, corner[0] + 1, corner[1]);
                GameSurface.nativeTouch(GameSurface.ACTION_UP, 1, corner[0] + 1, corner[1]);
                expect(activity.nativeBack() == -1, "chapter select keeps the back key");
            }
            expect(!GameSurface.nativeDrawFrame(0), "no frame from a thread that does not own the game");
        });
        float[] gameCenter = Probe.locate(CHAPTER_GAME_CENTER);
        onTheUiThread(() -> {
            for (int action : new int[] {GameSurface.ACTION_DOWN, GameSurface.ACTION_UP})
                GameSurface.nativeTouch(action, 0, gameCenter[0], gameCenter[1]);
        });
        runSeconds(1.5);
        expectCalls("toGameCenterActivity()");
    }

    /**
     * A restarted activity starts the game on a thread of its own, while the old one may still be drawing a
     * frame, and the old one may take it back in turn.
     */
    private static void handTheGameOverWhileItDraws(String[] arguments) {
        for (int handOver = 0; handOver < 25; ++handOver) {
            long from = nanos;
            Thread next = new Thread(() -> {
                expect(Probe.replaceContext(WIDTH, HEIGHT), "a context of its own");
                boolean started = GameSurface.nativeStart(activity, arguments[0], arguments[1]);
                expect(started, "the game on a new thread");
                attachSurface();
                for (long frame = 1; frame <= 3; ++frame) {
                    expect(GameSurface.nativeDrawFrame(from + frame * FRAME_NANOS), "the new thread draws");
                }
            });
            // The old thread draws until its frame is refused.
            whileDrawing(next, HostTest::drawFrame);
            expect(Probe.replaceContext(WIDTH, HEIGHT), "a new context");
            expect(GameSurface.nativeStart(activity, arguments[0], arguments[1]), "the game comes back");
            attachSurface();
            runSeconds(0.1);
        }
    }

    private static void attachSurface() {
        expect(GameSurface.nativeSurfaceCreated(), "a surface");
        GameSurface.nativeSurfaceChanged(WIDTH, HEIGHT);
    }

    /** Draws frames while another thread makes these calls, and fails as they do. */
    private static void onTheUiThread(Runnable calls) {
        whileDrawing(new Thread(calls), () -> {
            drawFrame();
            return true;
        });
    }

    /** Starts the thread and draws frames while it runs and `draw` goes on; fails as the thread does. */
    private static void whileDrawing(Thread thread, BooleanSupplier draw) {
        Throwable[] failure = {null};
        thread.setUncaughtExceptionHandler((failed, thrown) -> failure[0] = thrown);
        thread.start();
        while (thread.isAlive() && draw.getAsBoolean()) {}
        try {
            thread.join();
        } catch (InterruptedException e) {
            throw new AssertionError(e);
        }
        if (failure[0] != null) throw new AssertionError(failure[0]);
    }

    private static void shareAndLogOut() {
        tap(CORNER_MENU);
        tap(SHARE);
        tap(BACK);
        tap(YES);
        expectCalls("toShareActivity()", "logout()");
        Login.logoutGameFailed();
        expect(Probe.showsText("logout failed,please retry"), "the failed logout is shown");
        CplusAndJavaInteraction.loggedIn = 0;
        Login.logoutGame();
        runSeconds(4);
        tap(GUEST);
        expectCalls("loginGuest()");
    }

    private static void loseTheContextInTheBackground() {
        onTheUiThread(GameSurface::nativeEnterBackground);
        drawFrame();
        int before = Probe.drawnPixels();
        expect(Probe.replaceContext(WIDTH, HEIGHT) && GameSurface.nativeSurfaceCreated(), "a new surface");
        GameSurface.nativeSurfaceChanged(WIDTH, HEIGHT);
        runSeconds(0.2);
        expect(before != 0 && Probe.drawnPixels() == before, "the same picture in the new context");
        onTheUiThread(GameSurface::nativeEnterForeground);
        runSeconds(0.5);
        expect(Probe.drawnPixels() != before, "the picture moves again");
    }

    private static void returnAsAKnownPlayer() {
        expect(activity.nativeBack() == -1, "a player who is logged in skips the title");
        expect(Probe.saved("LastGiftDay") != 0, "the store is kept");
        CplusAndJavaInteraction.loggedIn = 0;
        activity.setShowFenzary(false);
        Login.logoutGame();
        runSeconds(4);
        tap(TITLE_GAME_CENTER);
        expectCalls("toGameCenterActivity()");
    }

    private static void tap(int tag) {
        touch(tag, GameSurface.ACTION_UP);
        runSeconds(1.5);
    }

    private static void touch(int tag, int lastAction) {
        float[] place = Probe.locate(tag);
        expect(place != null, "button " + tag + " is shown");
        for (int action : new int[] {GameSurface.ACTION_DOWN, GameSurface.ACTION_MOVE, lastAction}) {
            GameSurface.nativeTouch(action, 0, place[0], place[1]);
            drawFrame();
        }
    }

    private static void runSeconds(double seconds) {
        for (long end = nanos + (long) (seconds * 1e9); nanos < end; ) expect(drawFrame(), "the game runs");
    }

    private static boolean drawFrame() {
        nanos += FRAME_NANOS;
        return GameSurface.nativeDrawFrame(nanos);
    }

    private static void expectCalls(String... calls) {
        expect(MainActivity.calls.equals(List.of(calls)), List.of(calls) + ", not " + MainActivity.calls);
        MainActivity.calls.clear();
    }

    private static void expect(boolean condition, String what) {
        if (!condition) throw new AssertionError("Expected: " + what);
    }
}
