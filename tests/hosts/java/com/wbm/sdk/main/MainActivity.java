package com.wbm.sdk.main;

import java.util.ArrayList;
import java.util.List;

/** An activity that only notes what the game asks of it. */
public final class MainActivity {
    public static final List<String> calls = new ArrayList<>();

    public static void toAdActivity(int type) { calls.add("toAdActivity(" + type + ")"); }
    public static void toGameCenterActivity() { calls.add("toGameCenterActivity()"); }
    public static void loginFackBook() { calls.add("loginFackBook()"); }
    public static void loginGuest() { calls.add("loginGuest()"); }
    public static void logout() { calls.add("logout()"); }

    public static void toShareActivity() {
        calls.add("toShareActivity()");
        throw new IllegalStateException("The game has to survive a host that throws.");
    }

    public native int nativeBack();
    public native void nativePause();
    public native void nativeResume();
    public native void nativeDestory();
    public native void nativeExit();
    public native void setShowFenzary(boolean show);
    public native void clickAD(int type);
}
