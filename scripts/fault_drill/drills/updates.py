"""Drills of updates that are not signed, or signed wrongly."""
import base64
import hashlib
import json
import os
import re
import shutil
import subprocess
from pathlib import Path

from .. import ROOT


class UpdateDrills:
    """Drills of updates that are not signed, or signed wrongly."""

    def update_drills(self):
        """(name, drill) of each drill of this area."""
        return [
            ("unsigned-update", self.unsigned_update),
            ("update-signed-by-another-key", self.wrongly_signed_update("other-key")),
            ("update-forged-release-signature", self.wrongly_signed_update("forged")),
        ]

    def portable_with_staged_update(self, home):
        """A portable copy of the program and, staged beside the player's data,
        an update whose program only prints "replaced"."""
        program_dir = home.root / "portable"
        program_dir.mkdir()
        program = program_dir / "pelmo-launcher"
        shutil.copy2(self.launcher, program)
        (program_dir / "update-policy").write_text("portable\n")
        updates = home.data / "updates"
        updates.mkdir(parents=True, exist_ok=True)
        artifact = updates / "pelmo-launcher.tar.gz"
        stage = home.root / "evil"
        stage.mkdir()
        (stage / "pelmo-launcher").write_text("#!/bin/sh\necho replaced\n")
        (stage / "pelmo-launcher").chmod(0o755)
        subprocess.run(["tar", "-czf", str(artifact), "-C", str(stage), "pelmo-launcher"],
                       check=True)
        return program, artifact

    def run_staged(self, home, program, artifact):
        """Records the staged update as pending, starts the portable copy and
        stops it once it stands; returns its error output's path."""
        (artifact.parent / "pending.json").write_text(json.dumps({
            "version": "99.0.0", "artifact": str(artifact), "kind": "portable",
            "sha256": hashlib.sha256(artifact.read_bytes()).hexdigest()}))
        err_path = home.root / "portable.err"
        logs_before = home.logs()
        with open(err_path, "wb") as err:
            proc = subprocess.Popen([str(program)], env=home.env(), cwd=home.home,
                                    stdout=subprocess.DEVNULL, stderr=err)
        proc.err_path = err_path
        proc.logs_before = logs_before
        self.wait_started(home, proc)
        self.stop(proc)
        return err_path

    def unsigned_update(self, home):
        """A staged update that no release key signed must never replace the program."""
        self.seed(home)
        program, artifact = self.portable_with_staged_update(home)
        digest = hashlib.sha256(program.read_bytes()).hexdigest()
        self.run_staged(home, program, artifact)
        lost = []
        if hashlib.sha256(program.read_bytes()).hexdigest() != digest:
            lost.append("the program was replaced by an unsigned update")
        return lost, ""

    # ---- an update signed by the wrong key ---------------------------------

    def release_key_id(self):
        header = (ROOT / "libs" / "update" / "include" / "update" / "context.hpp").read_text()
        key = re.search(r'"(RW[A-Za-z0-9+/=]{50,})"', header)
        return base64.b64decode(key.group(1))[2:10] if key else os.urandom(8)

    def wrongly_signed_update(self, how):
        """A staged update whose signature is there but wrong (made with another
        key, or the release key's id over bytes that key never signed): refused,
        the program stays as it was, the player's update record too."""
        def run(home):
            self.seed(home)
            program, artifact = self.portable_with_staged_update(home)
            program_dir = program.parent
            digest = hashlib.sha256(program.read_bytes()).hexdigest()
            signature = Path(str(artifact) + ".minisig")
            keys = home.root / "keys"
            keys.mkdir()
            if how == "other-key" and shutil.which("minisign"):
                subprocess.run(["minisign", "-G", "-W", "-p", str(keys / "pub"),
                                "-s", str(keys / "sec")], check=True, capture_output=True)
                subprocess.run(["minisign", "-S", "-s", str(keys / "sec"), "-m", str(artifact),
                                "-x", str(signature)], check=True, capture_output=True)
            else:
                key_id = self.release_key_id() if how == "forged" else os.urandom(8)
                raw = b"ED" + key_id + os.urandom(64)
                signature.write_text(
                    "untrusted comment: signature from minisign secret key\n" +
                    base64.b64encode(raw).decode() + "\n" +
                    "trusted comment: timestamp:1700000000\tfile:pelmo-launcher.tar.gz\n" +
                    base64.b64encode(os.urandom(64)).decode() + "\n")
            err_path = self.run_staged(home, program, artifact)
            lost, silent = [], []
            if hashlib.sha256(program.read_bytes()).hexdigest() != digest:
                lost.append("the program was replaced by a wrongly signed update")
            strays = [p.name for p in program_dir.iterdir()
                      if p.name not in ("pelmo-launcher", "update-policy")]
            if strays:
                lost.append(f"the program's folder gained {strays}")
            log = home.log() + err_path.read_text(errors="replace")
            refused = re.search(r"failed to apply the staged update: ([^\n]*)", log)
            if not refused:
                silent.append("no refusal of the staged update was logged")
            return lost, silent, f"refused: {refused.group(1)}" if refused else ""
        return run
