"""Drills of sign-in servers that misbehave."""
import json
import os
import re
import subprocess


class AccountDrills:
    """Drills of sign-in servers that misbehave."""

    def account_drills(self):
        """(name, drill) of each drill of this area."""
        return [
            ("yggdrasil-403", self.yggdrasil("403")),
            ("yggdrasil-cross-origin-redirect", self.yggdrasil("redirect")),
            ("yggdrasil-hostile-profile-id", self.yggdrasil("hostile")),
        ]

    # ---- Yggdrasil servers that misbehave --------------------------------

    def yggdrasil_login(self, home, api_root, endpoints_file, password):
        return subprocess.run([str(self.dev), "--endpoints", str(endpoints_file),
                               "yggdrasil-login", api_root, "player@example.org"],
                              input=password + "\n", env=home.env(), cwd=home.home,
                              capture_output=True, text=True, timeout=120)

    def yggdrasil(self, case):
        """A Yggdrasil server on loopback that refuses with 403, redirects the
        password to another origin, or offers profile ids made to break out of
        the profile address: refused with a clear message, no secret given away,
        nothing stored."""
        password = "hunter2-" + os.urandom(6).hex()
        token = "tok-" + os.urandom(8).hex()

        def run(home):
            before = self.seed(home)
            lost, silent, notes = [], [], []
            with self.loopback_server(lambda h: h.reply(404)) as (witness, witnessed), \
                    self.loopback_server(lambda h: h.reply(200, b"{}")) as (other, stolen):
                endpoints = self.endpoints_to(home, witness)
                runs = []
                if case == "403":
                    runs = [("with the server's reason", lambda h: h.reply(403, json.dumps({
                        "error": "ForbiddenOperationException",
                        "errorMessage": "Invalid credentials. Invalid username or password."
                    }).encode(), [("Content-Type", "application/json")]),
                        ["Invalid credentials"]),
                        ("with a plain body", lambda h: h.reply(403, b"Forbidden"), ["403"])]
                elif case == "redirect":
                    for status in (301, 302, 307, 308):
                        runs.append((f"{status} to another origin", lambda h, s=status: h.reply(
                            s, b"", [("Location", other + "/authserver/authenticate")]), []))
                else:
                    for bad in ("../../../../admin", "0f1e2d3c4b5a69788796a5b4c3d2e1f0/../x",
                                "0f1e2d3c4b5a69788796a5b4c3d2e1f0?steal=1",
                                "%2e%2e%2f%2e%2e%2fadmin", "0" * 4096):
                        profile = {"id": bad, "name": "Mallory"}

                        def answer(h, profile=profile):
                            if h.command == "POST":
                                h.reply(200, json.dumps({
                                    "accessToken": token, "clientToken": "c",
                                    "availableProfiles": [profile],
                                    "selectedProfile": profile}).encode(),
                                    [("Content-Type", "application/json")])
                            else:
                                h.reply(200, json.dumps({
                                    "id": "0f1e2d3c4b5a69788796a5b4c3d2e1f0",
                                    "name": "Mallory", "properties": []}).encode(),
                                    [("Content-Type", "application/json")])
                        runs.append((f"id {bad[:40]!r}", answer, []))
                for what, answer, words in runs:
                    seen = []

                    def serve(h, answer=answer, seen=seen):
                        seen.append((h.command, h.path))
                        answer(h)
                    with self.loopback_server(serve) as (server, _):
                        out = self.yggdrasil_login(home, server + "/api", endpoints, password)
                    said = (out.stderr + out.stdout).strip()
                    if password in out.stdout + out.stderr or token in out.stdout + out.stderr:
                        lost.append(f"{what}: a secret was printed")
                    if out.returncode == 0:
                        silent.append(f"{what}: the sign-in was taken as a success")
                    elif not out.stderr.strip():
                        silent.append(f"{what}: it failed without a word")
                    elif words and not any(w in out.stderr for w in words):
                        silent.append(f"{what}: the message does not say why: {said[-200:]}")
                    if case == "hostile":
                        strays = [p for m, p in seen if m == "GET" and not re.fullmatch(
                            r"/api/sessionserver/session/minecraft/profile/[0-9a-f]{32}"
                            r"(\?unsigned=false)?", p)]
                        if strays:
                            lost.append(f"{what}: it asked for {strays[0][:80]}")
                    notes.append(said.splitlines()[-1][:70] if said else "")
                if any(password.encode() in body for _, _, body in stolen):
                    lost.append("the password reached another origin")
                elif stolen:
                    lost.append(f"another origin was asked: {stolen[0][1]}")
                if witnessed:
                    notes.append(f"{len(witnessed)} requests to the other services")
            lost += self.lost(before, home.data)
            accounts = home.data / "accounts" / "yggdrasil-accounts.json"
            if accounts.exists():
                lost.append("an account was stored")
            return lost, silent, "; ".join(n for n in notes[:2] if n)
        return run
