package com.wbm.sdk.main;

public final class CplusAndJavaInteraction {
    public static int showGameCenter = 0;
    public static int loggedIn = 0;

    public static int isShowGameCenter() { return showGameCenter; }
    public static int isLogin() { return loggedIn; }
}
